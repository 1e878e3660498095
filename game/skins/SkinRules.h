#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"

namespace game {

// Checks the outfit buttons on a copy of a window (`window` is its template): every button names
// an outfit that has a look; the start outfit is 0, which an absent choice reads as, and it is
// never sold.
void CheckSkinWindow(const engine::Scene& scene, engine::SceneObject& copy, const std::string& window,
                     engine::LoadErrors& faults);
// Each outfit's look plays the walk and the idle the cat's animation driver asks for.
void CheckSkinRules(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults);

}  // namespace game
