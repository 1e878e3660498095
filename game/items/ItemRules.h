#pragma once

#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"

namespace game {

// The items' rules on scene data: item names unique and comma-free, every definition known to
// the save store, container keys that never collide with each other or with the game's fixed keys.
void CheckItemRules(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults);

}  // namespace game
