#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/world/ with the registry.
void RegisterWorldTypes(engine::TypeRegistry& registry);

}  // namespace game
