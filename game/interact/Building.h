#pragma once

#include "engine/core/ActionList.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/interact/Interactable.h"

namespace game {

// A house, bench or shed: using it runs what the scene data binds (a window opens, a step passes)
// and then rests like any interactable.
class Building : public Interactable {
 public:
  // Invoked before the base effect.
  engine::ActionList onInteract;

  void InteractEffect() override;

  static void Describe(engine::TypeBuilder<Building>& type);
};

}  // namespace game
