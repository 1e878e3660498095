#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the engine's types and every game component and asset type with the registry.
void RegisterTypes(engine::TypeRegistry& registry);

}  // namespace game
