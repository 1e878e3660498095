#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/SoundClip.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/character/AIMover.h"
#include "game/character/Interactor.h"

namespace game {

// Turns a tap on the world into a walk: on an interactable the cat heads for its interaction
// point and will use it, on other ground it just walks there. Open water takes no taps.
class TouchControl : public engine::Component {
 public:
  // Set on creation; the last one created wins.
  static inline TouchControl* Instance = nullptr;

  engine::Handle<AIMover> aimover;
  engine::Handle<Interactor> interactor;
  // Played on every tap that lands on something; unset plays nothing.
  engine::SoundClip clickSound;

  // Stops the cat where it stands, forgets its target and takes no destinations until LetMove.
  void StopMove();
  void LetMove();

  static void Describe(engine::TypeBuilder<TouchControl>& type);

 protected:
  void OnCreated() override { Instance = this; }
  void OnDestroyed() override {
    if (Instance == this) Instance = nullptr;
  }
  void Update() override;
};

}  // namespace game
