#pragma once

#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"

namespace game {

// The rewards' rules on scene data: a list with the item reward, a banner that waits and stays.
void CheckRewardRules(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults);

}  // namespace game
