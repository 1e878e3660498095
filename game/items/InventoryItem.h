#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/items/ItemData.h"

namespace game {

class ItemContainer;

// A stack: an item and a number of units. In a container's slot list it belongs to that
// container; in scene data (costs, rewards, loot, recipes) it is a read-only description.
struct InventoryItem {
  const game::ItemData* ItemData = nullptr;
  int Count = 0;
  // The container whose list holds the stack; set by that container's display update.
  engine::Handle<ItemContainer> Container;

  InventoryItem() = default;
  InventoryItem(const game::ItemData* item, int count) : ItemData(item), Count(count) {}
  InventoryItem(const game::ItemData* item, int count, ItemContainer* container);

  static void Describe(engine::TypeBuilder<InventoryItem>& type);
};

// A slot entry: a stack object with identity, or empty.
using Stack = std::shared_ptr<InventoryItem>;

}  // namespace game
