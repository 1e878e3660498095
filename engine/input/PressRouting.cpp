#include "engine/input/PressRouting.h"

#include <cstddef>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/ui/FramePresses.h"

namespace engine {

void PressRouting::Install(Scene& scene) {
  scene.AddInputStage([&scene] {
    for (const Press& press : FramePresses::Of(scene)) {
      Collider2D* hit = press.collider.Get();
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
