/*
 * Gives the type system an empty description, so scene data finds no fields to set.
 */
#include "game/interact/LogInteractable.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void LogInteractable::Describe(engine::TypeBuilder<LogInteractable>&) {}

}  // namespace game
