/*
 * Runs the list bound to a building, then the shared rest and recharge of Interactable.
 */
#include "game/interact/Building.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void Building::InteractEffect() {
  onInteract.Invoke();
  Interactable::InteractEffect();
}

void Building::Describe(engine::TypeBuilder<Building>& type) {
  type.Base<Interactable>().Field("onInteract", &Building::onInteract);
}

}  // namespace game
