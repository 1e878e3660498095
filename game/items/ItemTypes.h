#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/items/ with the registry.
void RegisterItemTypes(engine::TypeRegistry& registry);

}  // namespace game
