#pragma once

#include "engine/data/TypeBuilderFwd.h"

namespace engine {

// Lets scene data name the camera and the sprite view.
void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
