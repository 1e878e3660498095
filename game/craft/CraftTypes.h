#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/craft/ with the registry.
void RegisterCraftTypes(engine::TypeRegistry& registry);

}  // namespace game
