/*
 * Describes the item base for scene data, then adds the energy value.
 */
#include "game/items/FoodData.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void FoodData::Describe(engine::TypeBuilder<FoodData>& type) {
  type.Base<ItemData>().Field("Energy", &FoodData::Energy);
}

}  // namespace game
