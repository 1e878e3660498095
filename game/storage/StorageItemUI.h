#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/items/InventoryItem.h"

namespace game {

class InventoryItemUI;
class ItemContainer;

// One slot of the storage window: the slot view proper and the container whose stack it shows.
class StorageItemUI : public engine::Component {
 public:
  engine::Handle<InventoryItemUI> itemUI;

  InventoryItemUI* ItemUI() const { return itemUI.Get(); }
  Stack ContainedItem() const;
  void SetItem(Stack item, ItemContainer* itemContainer, int slot);
  // Bound to the tap on the slot: moves its stack into the bag.
  void TakeItem();

  static void Describe(engine::TypeBuilder<StorageItemUI>& type);

 private:
  engine::Handle<ItemContainer> storage;
};

}  // namespace game
