/*
 * Adds a tool's damage to the fields registered for its base item.
 */
#include "game/items/ToolData.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void ToolData::Describe(engine::TypeBuilder<ToolData>& type) {
  type.Base<ItemData>().Field("Damage", &ToolData::Damage);
}

}  // namespace game
