#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/rewards/ with the registry.
void RegisterRewardTypes(engine::TypeRegistry& registry);

}  // namespace game
