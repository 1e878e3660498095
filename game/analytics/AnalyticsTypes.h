#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/analytics/ with the registry.
void RegisterAnalyticsTypes(engine::TypeRegistry& registry);

}  // namespace game
