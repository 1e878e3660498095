#include "game/items/InventoryItem.h"

#include "game/items/ItemContainer.h"

namespace game {

InventoryItem::InventoryItem(const game::ItemData* item, int count, ItemContainer* container)
    : ItemData(item), Count(count), Container(container) {}

}  // namespace game
