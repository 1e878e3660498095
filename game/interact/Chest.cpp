/*
 * Draws one entry at random, checks that it fits, then gives it and lets Interactable put the
 * chest to rest.
 */
#include "game/interact/Chest.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/PrefsStore.h"

namespace game {

void Chest::InteractEffect() {
  if (items.empty()) {
    engine::Log::Error("chest '" + Object().Path() + "' has no entries to give");
    return;
  }
  // The result indexes items directly, so with three entries the draw has to be 0, 1 or 2.
  const int index = GetScene().GetRandom().Range(0, static_cast<int>(items.size()));
  const InventoryItem& entry = items[static_cast<std::size_t>(index)];
  // Returning before the base effect keeps the chest from resting, so the next opening draws
  // again.
  if (!HasRoomFor({entry})) {
    ShowPopUp(inventoryFullPopUp);
    return;
  }
  // The entry and whatever the effect's own list stores are one change of the store.
  const engine::PrefsStore::Batch oneChange = GetScene().Prefs().BeginBatch();
  GiveItems({entry}, popUp, 0.0f);
  Interactable::InteractEffect();
}

void Chest::Describe(engine::TypeBuilder<Chest>& type) {
  type.Base<Interactable>()
      .Field("items", &Chest::items)
      .Field("inventoryFullPopUp", &Chest::inventoryFullPopUp)
      .Field("popUp", &Chest::popUp);
}

}  // namespace game
