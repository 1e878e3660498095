#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"

namespace game {

// Checks the energy panel on a copy of a window (`name` is its template): its tray saved under its
// own key ahead of the panel, and its eat button by name.
void CheckFoodWindow(const engine::Scene& scene, engine::SceneObject& window, const std::string& name,
                     engine::LoadErrors& faults);

}  // namespace game
