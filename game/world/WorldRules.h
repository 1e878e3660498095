#pragma once

#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"

namespace game {

// Islands on numbers of their own, each with a price.
void CheckWorldRules(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults);

}  // namespace game
