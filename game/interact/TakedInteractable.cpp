#include "game/interact/TakedInteractable.h"

#include "engine/core/Scene.h"

namespace game {

void TakedInteractable::InteractEffect() {
  if (!HasRoomFor(items)) {
    ShowPopUp(inventoryFullPopUp);
    return;
  }
  // The items and whatever the effect's own list stores are one change of the store.
  const engine::PrefsStore::Batch oneChange = GetScene().Prefs().BeginBatch();
  GiveItems(items, popUp, popUpTime);
  Interactable::InteractEffect();
}

}  // namespace game
