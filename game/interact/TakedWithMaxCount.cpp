/*
 * Supplies an empty type description; no fields or operations are exposed.
 */
#include "game/interact/TakedWithMaxCount.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void TakedWithMaxCount::Describe(engine::TypeBuilder<TakedWithMaxCount>&) {}

}  // namespace game
