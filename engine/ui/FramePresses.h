#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/Vec3.h"

namespace engine {

class Collider2D;

// A pointer that came down this frame and what lies under it. The hit tests run once per press,
// for everything that reads presses: the interface's pointer dispatch, the collider presses and
// the game's taps on the world.
struct Press {
  int pointerId = 0;
  Vec2 screen;
  // The point under the pointer on the world plane, through the main camera; the screen point
  // itself while the scene has no camera.
  Vec3 world;
  // The topmost interface element that catches presses there, if any.
  Handle<SceneObject> element;
  // The collider drawn on top there, if any; none while the scene has no camera.
  Handle<Collider2D> collider;
};

// This frame's presses of one scene, in the order the pointers came down. The first call of a
// frame runs the hit tests; the interface's input stage makes it right after its layout, so the
// presses see the elements where the last frame showed them.
class FramePresses {
 public:
  static const std::vector<Press>& Of(Scene& scene);
  // The first press of that pointer this frame, or nullptr.
  static const Press* Find(Scene& scene, int pointerId);

 private:
  std::uint64_t frame_ = std::numeric_limits<std::uint64_t>::max();
  std::vector<Press> presses_;
};

}  // namespace engine
