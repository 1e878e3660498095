#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/skins/ with the registry.
void RegisterSkinTypes(engine::TypeRegistry& registry);

}  // namespace game
