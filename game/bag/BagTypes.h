#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/bag/ with the registry.
void RegisterBagTypes(engine::TypeRegistry& registry);

}  // namespace game
