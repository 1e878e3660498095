#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SingleInstance.h"
#include "engine/data/SoundClip.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/character/AIMover.h"
#include "game/interact/Interactor.h"

namespace game {

// Turns a tap on the world into a walk: on an interactable the cat heads for its interaction
// point and will use it, on other ground it just walks there. Open water takes no taps.
class TouchControl : public engine::SingleInstance<TouchControl> {
 public:
  engine::Handle<AIMover> aimover;
  engine::Handle<Interactor> interactor;
  // Played on every tap that lands on something; unset plays nothing.
  engine::SoundClip clickSound;

  // Stops the cat where it stands, forgets its target and takes no destinations until LetMove.
  void StopMove();
  void LetMove();

  static void Describe(engine::TypeBuilder<TouchControl>& type);

 protected:
  void Update() override;
};

}  // namespace game
