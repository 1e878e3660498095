#include "game/interact/TakedInteractable.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void TakedInteractable::InteractEffect() {
  if (!HasRoomFor(items)) {
    ShowPopUp(inventoryFullPopUp);
    return;
  }
  GiveItems(items, popUp, popUpTime);
  Interactable::InteractEffect();
}

void TakedInteractable::Describe(engine::TypeBuilder<TakedInteractable>& type) {
  type.Base<Interactable>()
      .Field("items", &TakedInteractable::items)
      .Field("inventoryFullPopUp", &TakedInteractable::inventoryFullPopUp)
      .Field("popUp", &TakedInteractable::popUp)
      .Field("popUpTime", &TakedInteractable::popUpTime);
}

}  // namespace game
