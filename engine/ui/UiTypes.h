#pragma once

#include "engine/data/TypeBuilderFwd.h"

namespace engine {

// Lets scene data name the interface's canvases, elements, groups and layouts.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine
