#pragma once

#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"

namespace game {

// Guests whose names are keys of their own and who come apart.
void CheckGuestRules(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults);

}  // namespace game
