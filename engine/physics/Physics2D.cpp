/*
 * Finds the topmost collider under a world point and passes collider presses on to handler
 * components. The two parts are separate: the installed stage does not call OverlapPoint but reads
 * the hits already stored in FramePresses.
 */
#include "engine/physics/Physics2D.h"

#include <cstddef>

#include "engine/physics/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/FramePresses.h"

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

void Physics2D::Install(Scene& scene) {
  scene.AddInputStage([&scene] {
    for (const Press& press : FramePresses::Of(scene)) {
      Collider2D* hit = press.collider.Get();
      // Looked up anew for each press, since a handler run for an earlier press may have destroyed
      // or disabled this collider.
      if (hit == nullptr || !hit->IsActiveAndEnabled()) continue;
      // Taken first, so a handler that destroys itself or another one moves no one out of turn.
      std::vector<Handle<Component>> handlers;
      SceneObject& object = hit->Object();
      for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (dynamic_cast<ColliderPressHandler*>(&object.ComponentAt(i)))
          handlers.emplace_back(&object.ComponentAt(i));
      for (const Handle<Component>& handler : handlers)
        if (Component* live = handler.Get(); live && live->IsActiveAndEnabled())
          dynamic_cast<ColliderPressHandler*>(live)->OnColliderPressed();
    }
  });
}

}  // namespace engine
