#pragma once

#include "engine/core/Scene.h"

namespace engine {

// Where a scene's presses go beyond the interface: the world's colliders. It sits above the
// interface and physics because a press is hit-tested against both at once (FramePresses).
class PressRouting {
 public:
  // Puts collider presses into the scene's frame: at the input step, every pointer that comes
  // down on a collider tells the ColliderPressHandler components of the collider's object, in
  // their order on it. The hit is this frame's press (FramePresses), found once for everyone.
  static void Install(Scene& scene);
};

}  // namespace engine
