#include "game/interact/TakedInteractable.h"

namespace game {

void TakedInteractable::InteractEffect() {
  if (!HasRoomFor(items)) {
    ShowPopUp(inventoryFullPopUp);
    return;
  }
  GiveItems(items, popUp, popUpTime);
  Interactable::InteractEffect();
}

}  // namespace game
