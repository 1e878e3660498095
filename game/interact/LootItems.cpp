/*
 * Hands the type system an empty description, as the component has nothing to configure.
 */
#include "game/interact/LootItems.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void LootItems::Describe(engine::TypeBuilder<LootItems>&) {}

}  // namespace game
