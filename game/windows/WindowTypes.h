#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/windows/ with the registry.
void RegisterWindowTypes(engine::TypeRegistry& registry);

}  // namespace game
