#include "game/food/EnergyPanelOpen.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "game/food/EnergyPanel.h"
#include "game/items/FoodData.h"
#include "game/widgets/InventoryItemUI.h"
#include "game/windows/UIWindowBehaviour.h"

namespace game {

void EnergyPanelOpen::OnFirstActivated() {
  InventoryItemUI::OnItemClick.Add(this, &EnergyPanelOpen::OpenEnergyPanel);
  subscribed_ = true;
}

void EnergyPanelOpen::OnDestroyed() {
  if (subscribed_) InventoryItemUI::OnItemClick.Remove(this, &EnergyPanelOpen::OpenEnergyPanel);
  subscribed_ = false;
}

void EnergyPanelOpen::OpenEnergyPanel(InventoryItemUI* itemUI) {
  // An empty slot is turned away here too, since the cast of a null pointer gives null.
  if (itemUI == nullptr || dynamic_cast<const FoodData*>(itemUI->GetItemData()) == nullptr) return;
  // With the energy panel already open, its own handler takes the tap and moves one unit.
  if (UIWindowBehaviour::IsWindowOpen) return;
  openEnergyPanel.Invoke();
  StartRoutine(ItemTakeTimer(engine::Handle<InventoryItemUI>(itemUI)));
}

engine::Routine EnergyPanelOpen::ItemTakeTimer(engine::Handle<InventoryItemUI> itemUI) {
  co_await engine::NextFrame();
  // The window may have been refused, or the bag may have made its views anew meanwhile.
  EnergyPanel* panel = GetScene().FindFirstActive<EnergyPanel>();
  if (panel == nullptr || !itemUI) co_return;
  panel->TakeItem(itemUI.Get());
}

void EnergyPanelOpen::Describe(engine::TypeBuilder<EnergyPanelOpen>& type) {
  type.Field("openEnergyPanel", &EnergyPanelOpen::openEnergyPanel);
}

}  // namespace game
