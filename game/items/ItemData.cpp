/*
 * Binds the item definition's name, sprite and stack limit to their names in scene data.
 */
#include "game/items/ItemData.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void ItemData::Describe(engine::TypeBuilder<ItemData>& type) {
  type.Field("Name", &ItemData::Name)
      .Field("Sprite", &ItemData::Sprite)
      .Field("maxStack", &ItemData::maxStack);
}

}  // namespace game
