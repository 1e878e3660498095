/*
 * Tests a fixed item list against the shared Inventory and pays it in; TakeReward does not repeat
 * the room test, so a caller asks IsCanTake first.
 */
#include "game/rewards/ItemGiver.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/PrefsStore.h"
#include "game/items/Inventory.h"

namespace game {

bool ItemGiver::IsCanTake() {
  return Inventory::Instance != nullptr && Inventory::Instance->IsCanItemsAdd(items);
}

void ItemGiver::TakeReward() {
  Inventory* inventory = Inventory::Instance;
  if (inventory == nullptr) return;
  // Held until the loop is done, so the store takes the entries together.
  const engine::PrefsStore::Batch oneChange = GetScene().Prefs().BeginBatch();
  for (const InventoryItem& entry : items) inventory->ItemAdd(entry.ItemData, entry.Count);
}

void ItemGiver::Describe(engine::TypeBuilder<ItemGiver>& type) {
  type.Field("items", &ItemGiver::items).Operation("TakeReward", &ItemGiver::TakeReward);
}

}  // namespace game
