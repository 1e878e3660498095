#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/tasks/ with the registry.
void RegisterTaskTypes(engine::TypeRegistry& registry);

}  // namespace game
