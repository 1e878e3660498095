#pragma once

#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"

namespace game {

// The crafting rules on scene data: recipes a bench can fill and stop on, benches with room for
// their recipes and every recipe offered by a bench, gardens that show their own crops, boosts
// with a length and a bar, and finish-now rewards that finish their own bench.
void CheckCraftRules(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults);

}  // namespace game
