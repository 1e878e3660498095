#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/guests/ with the registry.
void RegisterGuestTypes(engine::TypeRegistry& registry);

}  // namespace game
