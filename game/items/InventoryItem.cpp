/*
 * Builds stacks linked to a container and describes item and count for scene data; the container
 * link is not described.
 */
#include "game/items/InventoryItem.h"

#include "engine/data/TypeRegistry.h"
#include "game/items/ItemContainer.h"

namespace game {

InventoryItem::InventoryItem(const game::ItemData* item, int count, ItemContainer* container)
    : ItemData(item), Count(count), Container(container) {}

void InventoryItem::Describe(engine::TypeBuilder<InventoryItem>& type) {
  type.Field("item", &InventoryItem::ItemData).Field("count", &InventoryItem::Count);
}

}  // namespace game
