#pragma once

#include <functional>
#include <string>

#include "engine/core/Scene.h"

namespace game {

// Calls `visit` with a copy of each window the scene opens, built in a scratch scene, and its name,
// once per window template, for the content rules that look inside windows. The scratch scene runs
// on null backends and a store of its own, so the windows' hooks reach neither the player's save
// nor the machine's sound and analytics.
void ForEachWindow(const engine::Scene& scene,
                   const std::function<void(engine::SceneObject& copy, const std::string& name)>& visit);

}  // namespace game
