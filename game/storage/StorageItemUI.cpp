#include "game/storage/StorageItemUI.h"

#include <utility>

#include "engine/data/TypeRegistry.h"
#include "game/bag/Inventory.h"
#include "game/storage/StoragePanel.h"
#include "game/widgets/InventoryItemUI.h"

namespace game {

Stack StorageItemUI::ContainedItem() const { return itemUI ? itemUI->ContainedItem() : nullptr; }

void StorageItemUI::SetItem(Stack item, ItemContainer* itemContainer, int slot) {
  storage = itemContainer;
  if (!itemUI) return;
  itemUI->SetItem(std::move(item), itemContainer);
  itemUI->Slot = slot;
}

void StorageItemUI::TakeItem() {
  const Stack stack = ContainedItem();
  if (!stack || !storage || Inventory::Instance == nullptr) return;
  StoragePanel::Transfer(*storage, stack, *Inventory::Instance);
}

void StorageItemUI::Describe(engine::TypeBuilder<StorageItemUI>& type) {
  type.Field("itemUI", &StorageItemUI::itemUI).Operation("TakeItem", &StorageItemUI::TakeItem);
}

}  // namespace game
