#include "game/craft/CraftItemButton.h"

#include <algorithm>
#include <memory>

#include "engine/data/TypeRegistry.h"
#include "game/bag/Inventory.h"
#include "game/craft/Bench.h"
#include "game/craft/CraftSlotChangeTrigger.h"

namespace game {

bool IsInventoryStack(const InventoryItemUI& slot) {
  const Inventory* inventory = Inventory::Instance;
  const Stack& stack = slot.ContainedItem();
  if (inventory == nullptr || !stack || stack->ItemData == nullptr || stack->Count <= 0) return false;
  if (slot.Container() != inventory) return false;
  // Looks for the same stack object, not for an equal item and count, so a copy with the same
  // contents does not pass.
  return std::find(inventory->items.begin(), inventory->items.end(), stack) != inventory->items.end();
}

void CraftItemButton::SetInputItem(Bench* bench, const ItemData* itemData, bool canAdd) {
  SetItem(bench, bench != nullptr ? bench->inputItems.Get() : nullptr, itemData, canAdd);
}

void CraftItemButton::SetOutputItem(Bench* bench, const ItemData* itemData, bool canAdd) {
  SetItem(bench, bench != nullptr ? bench->outputItems.Get() : nullptr, itemData, canAdd);
}

void CraftItemButton::SetItem(Bench* bench, ItemContainer* from, const ItemData* itemData, bool canAdd) {
  bench_ = bench;
  CanAdd = canAdd;
  isItemsThere_ = from != nullptr && itemData != nullptr && from->IsCanItemTake(itemData, 1);
  // The cell makes its own InventoryItem here. With none held it is the item with count 0, so
  // Item() still answers and an empty ingredient cell can be clicked to fill it.
  containedItem_ = std::make_shared<InventoryItem>(isItemsThere_ ? from->ItemTakeMaxStack(itemData, false)
                                                                 : InventoryItem{itemData, 0});
  if (mask) mask->SetShown(!isItemsThere_);
  if (itemUI && itemData != nullptr) itemUI->SetItem(containedItem_, from);
}

void CraftItemButton::ButtonClick() {
  Bench* bench = bench_.Get();
  const ItemData* item = Item();
  if (bench == nullptr || item == nullptr) return;
  if (!CanAdd) {
    if (isItemsThere_) bench->TakeItems(item);
    return;
  }
  const Inventory* inventory = Inventory::Instance;
  // A bench stack at its maximum turns the click into a take, even while the bag holds more of the
  // item.
  if (inventory != nullptr && inventory->IsCanItemTake(item, 1) && !bench->IsInputItemMax(item))
    bench->AddItems(item);
  else if (isItemsThere_)
    bench->TakeInputItems(item);
}

void CraftItemButton::AddItemOnDrag(InventoryItemUI& slot) {
  Bench* bench = bench_.Get();
  if (!CanAdd || bench == nullptr || Item() == nullptr) return;
  if (slot.GetItemData() != Item() || !IsInventoryStack(slot)) return;
  if (!bench->IsInputItemMax(Item())) bench->AddItemsFromSlot(slot.ContainedItem());
}

void CraftItemButton::OnFirstActivated() {
  CraftSlotChangeTrigger::OnCraftButtonBounce.Add(this, &CraftItemButton::BounceAnimationCheck);
}

// The event is static and outlives the cell, so the handler has to leave with it.
void CraftItemButton::OnDestroyed() {
  CraftSlotChangeTrigger::OnCraftButtonBounce.Remove(this, &CraftItemButton::BounceAnimationCheck);
}

void CraftItemButton::BounceAnimationCheck(const ItemData* itemData) {
  if (itemUI && itemData != nullptr && itemData == Item()) itemUI->PlayBounceAnimation();
}

void CraftItemButton::Describe(engine::TypeBuilder<CraftItemButton>& type) {
  type.Field("itemUI", &CraftItemButton::itemUI)
      .Field("mask", &CraftItemButton::mask)
      .Operation("ButtonClick", &CraftItemButton::ButtonClick);
}

}  // namespace game
