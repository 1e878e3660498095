#include "engine/physics/Physics2D.h"

#include <cstddef>

#include "engine/physics/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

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
    const Camera* camera = Camera::Main;
    if (camera == nullptr) return;
    for (const PointerSample& sample : scene.GetPlatform().input.FrameSamples()) {
      if (sample.phase != PointerPhase::Down) continue;
      Collider2D* hit = OverlapPoint(scene, camera->ScreenToWorld({sample.x, sample.y}));
      if (hit == nullptr) continue;
      SceneObject& object = hit->Object();
      for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (auto* handler = dynamic_cast<ColliderPressHandler*>(&component);
            handler && component.IsActiveAndEnabled())
          handler->OnColliderPressed();
      }
    }
  });
}

}  // namespace engine
