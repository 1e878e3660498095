#pragma once

#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"

namespace game {

// The rules the game places on its scene data beyond what the loader checks. Each subsystem keeps
// its own beside its code (game/craft/CraftRules.h, ...); this runs them all, in one order, so a
// report lists a subsystem's faults together. `scene` is the content's scene, built.
engine::LoadErrors CheckContentRules(const engine::Content& content, const engine::Scene& scene);

}  // namespace game
