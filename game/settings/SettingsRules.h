#pragma once

#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"

namespace game {

// Every language button of a window picks a language of the switcher's row: one past it would
// only write an error line when tapped.
void CheckSettingsRules(const engine::Content& content, const engine::Scene& scene,
                        engine::LoadErrors& faults);

}  // namespace game
