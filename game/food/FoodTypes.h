#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/food/ with the registry.
void RegisterFoodTypes(engine::TypeRegistry& registry);

}  // namespace game
