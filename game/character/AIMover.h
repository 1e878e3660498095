#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneStatic.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Vec3.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/nav/NavAgent.h"
#include "game/windows/UIWindowBehaviour.h"

namespace game {

// Sends the character over the islands and tells the rest of the game when it stops and when it
// sets off again: arriving, gathering and the walk cycle all hang on those two moments.
class AIMover : public engine::SingleInstance<AIMover> {
 public:
  // Whether the character counts as standing. It starts false so that the first frame, in which
  // the character stands, announces a stop.
  static inline engine::SceneStatic<bool> IsStoped{false};
  // A destination was accepted. Static so that listeners need no reference to the character.
  static inline engine::SceneEvent<engine::Vec3> OnNewDestination;
  static inline engine::SceneEvent<> OnStoped;
  static inline engine::SceneEvent<> OnGoing;

  // The character's agent on the walkable ground.
  engine::Handle<engine::NavAgent> agent;
  // Whether new destinations are accepted; windows and island openings turn it off. Default true.
  bool isCanMove = true;

  void MoveSwitcher(bool switchMove) { isCanMove = switchMove; }
  void SetDestination(engine::Vec3 pos);
  // Ends the walk where the character stands, even while moving is turned off.
  void StopMoving();
  // Whether the current path ends where the character already is.
  bool IsComing() const;

  static void Describe(engine::TypeBuilder<AIMover>& type);

 protected:
  // Subscribes to the windows: while one is open the cat cannot be sent walking.
  void OnInstanceCreated() override;
  void OnInstanceDestroyed() override;
  void Update() override;

 private:
  void OnWindowOpened(const UIWindowBehaviour&) { MoveSwitcher(false); }
  void OnWindowClosed() { MoveSwitcher(true); }
};

}  // namespace game
