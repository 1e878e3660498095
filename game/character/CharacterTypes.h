#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/character/ with the registry.
void RegisterCharacterTypes(engine::TypeRegistry& registry);

}  // namespace game
