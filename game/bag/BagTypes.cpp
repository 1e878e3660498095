#include "game/bag/BagTypes.h"

#include "game/bag/AffordableLook.h"
#include "game/bag/Inventory.h"
#include "game/bag/InventoryChangeItemsChecker.h"
#include "game/bag/SlotAddButton.h"

namespace game {

void RegisterBagTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<Inventory>("Inventory");
  registry.AddComponent<SlotAddButton>("SlotAddButton");
  registry.AddComponent<InventoryChangeItemsChecker>("InventoryChangeItemsChecker");
  registry.AddComponent<AffordableLook>("AffordableLook");
}

}  // namespace game
