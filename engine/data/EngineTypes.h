#pragma once

#include "engine/data/TypeRegistry.h"

namespace engine {

// Registers the engine's own component types (interface widgets, animation) with the registry.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
