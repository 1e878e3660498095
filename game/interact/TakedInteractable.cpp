#include "game/interact/TakedInteractable.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/PrefsStore.h"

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

void TakedInteractable::Describe(engine::TypeBuilder<TakedInteractable>& type) {
  type.Base<Interactable>()
      .Field("items", &TakedInteractable::items)
      .Field("inventoryFullPopUp", &TakedInteractable::inventoryFullPopUp)
      .Field("popUp", &TakedInteractable::popUp)
      .Field("popUpTime", &TakedInteractable::popUpTime, engine::Bounds{0, 60});
}

}  // namespace game
