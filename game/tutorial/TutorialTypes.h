#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/tutorial/ with the registry.
void RegisterTutorialTypes(engine::TypeRegistry& registry);

}  // namespace game
