#pragma once

#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"

namespace game {

// The rules the game places on its scene data beyond what the loader checks: item names unique
// and comma-free, every definition known to the save store, container keys that never collide
// with each other or with the game's fixed keys, guests whose names are keys of their own and
// who come apart, recipes a bench can fill and stop on, benches with room for their recipes and
// every recipe offered by a bench, tasks whose counts fit a stack and are each given by a board,
// the energy panel's tray saved under its own key, and rewards a bench or banner can pay. `scene`
// is the content's scene, built.
engine::LoadErrors CheckContentRules(const engine::Content& content, const engine::Scene& scene);

}  // namespace game
