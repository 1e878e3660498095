#pragma once

#include "engine/data/TypeBuilderFwd.h"

namespace engine {

// Lets scene data name the navigation surface and its agents.
void RegisterNavTypes(TypeRegistry& registry);

}  // namespace engine
