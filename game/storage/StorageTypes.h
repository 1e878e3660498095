#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/storage/ with the registry.
void RegisterStorageTypes(engine::TypeRegistry& registry);

}  // namespace game
