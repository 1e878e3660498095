#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/widgets/ with the registry.
void RegisterWidgetTypes(engine::TypeRegistry& registry);

}  // namespace game
