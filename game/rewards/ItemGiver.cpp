#include "game/rewards/ItemGiver.h"

#include "engine/data/TypeRegistry.h"
#include "game/bag/Inventory.h"

namespace game {

bool ItemGiver::IsCanTake() {
  return Inventory::Instance != nullptr && Inventory::Instance->IsCanItemsAdd(items);
}

void ItemGiver::TakeReward() {
  if (Inventory* inventory = Inventory::Instance) inventory->GiveOrKeep(items);
}

void ItemGiver::Describe(engine::TypeBuilder<ItemGiver>& type) {
  type.Field("items", &ItemGiver::items).Operation("TakeReward", &ItemGiver::TakeReward);
}

}  // namespace game
