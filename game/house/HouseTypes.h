#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/house/ with the registry.
void RegisterHouseTypes(engine::TypeRegistry& registry);

}  // namespace game
