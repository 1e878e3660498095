/*
 * Registers the marker type with an empty description, exposing no fields or operations.
 */
#include "game/character/StateSwitcher.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void StateSwitcher::Describe(engine::TypeBuilder<StateSwitcher>&) {}

}  // namespace game
