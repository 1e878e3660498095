#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/ads/ with the registry.
void RegisterAdsTypes(engine::TypeRegistry& registry);

}  // namespace game
