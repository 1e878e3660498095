#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/interact/ with the registry.
void RegisterInteractTypes(engine::TypeRegistry& registry);

}  // namespace game
