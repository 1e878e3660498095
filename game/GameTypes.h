#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the engine's types and every subsystem's component and asset types with the registry.
void RegisterTypes(engine::TypeRegistry& registry);

}  // namespace game
