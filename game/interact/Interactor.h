#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SingleInstance.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/interact/Interactable.h"

namespace game {

// Uses the object the player last tapped once the cat gets there: the cat's stop counts as the
// arrival, and a cat already standing at the object uses it at once, since no stop will follow.
class Interactor : public engine::SingleInstance<Interactor> {
 public:
  // The current target, or none. It stays after its effect, so a later stop uses it again.
  engine::Handle<Interactable> interactable;

  void InteractWith(Interactable* target);
  void InteractCheck();

  static void Describe(engine::TypeBuilder<Interactor>& type);

 protected:
  // Subscribes to the mover's stops; the mover exists by now.
  void OnFirstActivated() override;
  void OnInstanceDestroyed() override;
};

}  // namespace game
