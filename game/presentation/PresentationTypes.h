#pragma once

#include "engine/data/TypeRegistry.h"

namespace game {

// Registers the component and asset types of game/presentation/ with the registry.
void RegisterPresentationTypes(engine::TypeRegistry& registry);

}  // namespace game
