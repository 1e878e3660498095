#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/settings/ with the registry.
void RegisterSettingsTypes(engine::TypeRegistry& registry);

}  // namespace game
