#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Vec3.h"

namespace engine {

class Collider2D;

// Point queries against the scene's active colliders.
class Physics2D {
 public:
  // The collider containing the point that is drawn on top: highest draw order, and on a tie the
  // later in scene order. The ground therefore answers only where nothing covers it. nullptr
  // over open water.
  static Collider2D* OverlapPoint(const Scene& scene, Vec3 world);
};

}  // namespace engine
