#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"

namespace game {

// Checks the house window on a copy of a window (`name` is its template): one look and one hook
// per level, in the window and on every house in the world, and every level costs one kind of item.
void CheckHouseWindow(const engine::Scene& scene, engine::SceneObject& window, const std::string& name,
                      engine::LoadErrors& faults);

}  // namespace game
