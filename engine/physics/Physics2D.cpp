#include "engine/physics/Physics2D.h"

#include <cstddef>

#include "engine/physics/Collider2D.h"

namespace engine {

Collider2D* Physics2D::OverlapPoint(const Scene& scene, Vec3 world) {
  Collider2D* top = nullptr;
  int topOrder = 0;
  scene.Walk([&](SceneObject& object) {
    if (!object.IsActiveInScene()) return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
      auto* collider = dynamic_cast<Collider2D*>(&object.ComponentAt(i));
      if (collider == nullptr || !collider->ContainsWorld(world)) continue;
      const int order = collider->DrawOrder();
      // The first hit is taken whatever its order; comparing it with the initial 0 would lose
      // colliders without a sprite, whose order is the lowest int.
      if (top == nullptr || order >= topOrder) {
        top = collider;
        topOrder = order;
      }
    }
  });
  return top;
}

}  // namespace engine
