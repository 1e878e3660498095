#include "game/GameTypes.h"

#include "engine/data/EngineTypes.h"
#include "game/items/FoodData.h"
#include "game/items/Inventory.h"
#include "game/items/ItemContainer.h"
#include "game/items/SaveSystem.h"
#include "game/items/SlotAddButton.h"
#include "game/items/TimerController.h"
#include "game/items/ToolData.h"
#include "game/settings/SettingsPanel.h"
#include "game/settings/Sound.h"
#include "game/ui/BackDragPanelSwitcher.h"
#include "game/ui/ClickOnItem.h"
#include "game/ui/CluePopUp.h"
#include "game/ui/DeleteButton.h"
#include "game/ui/DragItem.h"
#include "game/ui/InventoryItemUI.h"
#include "game/ui/ItemAddOnDrag.h"
#include "game/ui/ItemAddPopUp.h"
#include "game/ui/ItemDragSwitch.h"
#include "game/ui/ItemPointerInteract.h"
#include "game/ui/MainCanvas.h"
#include "game/ui/ToolPopUp.h"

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
  registry.AddComponent<MainCanvas>("MainCanvas");
  registry.AddComponent<ItemPointerInteract>("ItemPointerInteract");
  registry.AddComponent<ItemAddOnDrag>("ItemAddOnDrag");
  registry.AddComponent<BackDragPanelSwitcher>("BackDragPanelSwitcher");
  registry.AddComponent<ClickOnItem>("ClickOnItem");
  registry.AddComponent<DragItem>("DragItem");
  registry.AddComponent<ItemDragSwitch>("ItemDragSwitch");
  registry.AddComponent<CluePopUp>("CluePopUp");
  registry.AddComponent<ItemAddPopUp>("ItemAddPopUp");
  registry.AddComponent<ToolPopUp>("ToolPopUp");
  registry.AddComponent<Sound>("Sound");
  registry.AddComponent<SettingsPanel>("SettingsPanel");
}

}  // namespace game
