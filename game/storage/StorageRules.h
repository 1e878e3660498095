#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"

namespace game {

// Checks the storage window on a copy of a window (`name` is its template): every level costs one
// kind of item and adds slots, and the grid still shows every slot of the last level.
void CheckStorageWindow(const engine::Scene& scene, engine::SceneObject& window, const std::string& name,
                        engine::LoadErrors& faults);

}  // namespace game
