#include "game/GameTypes.h"

#include "engine/data/EngineTypes.h"
#include "game/items/FoodData.h"
#include "game/items/Inventory.h"
#include "game/items/ItemContainer.h"
#include "game/items/SaveSystem.h"
#include "game/items/SlotAddButton.h"
#include "game/items/TimerController.h"
#include "game/items/ToolData.h"
#include "game/ui/DeleteButton.h"
#include "game/ui/InventoryItemUI.h"

namespace game {

void RegisterTypes(engine::TypeRegistry& registry) {
  engine::RegisterEngineTypes(registry);
  registry.AddAsset<ItemData>("ItemData");
  registry.AddAsset<FoodData>("FoodData");
  registry.AddAsset<ToolData>("ToolData");
  registry.AddComponent<ItemContainer>("ItemContainer");
  registry.AddComponent<Inventory>("Inventory");
  registry.AddComponent<SaveSystem>("SaveSystem");
  registry.AddComponent<SlotAddButton>("SlotAddButton");
  registry.AddComponent<TimerController>("TimerController");
  registry.AddComponent<InventoryItemUI>("InventoryItemUI");
  registry.AddComponent<DeleteButton>("DeleteButton");
}

}  // namespace game
