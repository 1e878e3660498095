#pragma once

#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"

namespace game {

// Every interactable's interaction point (its own position when unset) must lie on the walkable
// navigation mesh: the cat walks to the nearest ground and stops there, and from anywhere else
// the effect never runs. `scene` must have started, so that its mesh is built.
engine::LoadErrors CheckInteractionPoints(const engine::Content& content, const engine::Scene& scene);

}  // namespace game
