#include "game/interact/InteractionPoints.h"

#include <cstdio>

#include "engine/nav/NavSurface.h"
#include "game/interact/Interactable.h"

namespace game {
namespace {

std::string PointText(engine::Vec3 point) {
  char text[48];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", point.x, point.y);
  return text;
}

}  // namespace

engine::LoadErrors CheckInteractionPoints(const engine::Content& content, const engine::Scene& scene) {
  engine::LoadErrors faults;
  const auto* surface = scene.FindFirstActive<engine::NavSurface>();
  scene.Walk([&](engine::SceneObject& object) {
    // A hidden object waits on ground that is not walkable yet (an island still closed): only
    // what the cat can reach now is measured against the mesh built now.
    if (!object.IsActiveInScene()) return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
      const auto* interactable = dynamic_cast<const Interactable*>(&object.ComponentAt(i));
      if (interactable == nullptr) continue;
      const engine::TypeInfo* type = content.Registry().TypeOf(*interactable);
      const std::string path = object.Path();
      const engine::DataLocation where{
          content.SceneFileOf(path), path,
          (type ? type->name : std::string("Interactable")) + ".interactionPoint"};
      if (surface == nullptr) {
        faults.push_back({where, "the scene has no active NavSurface for the cat to reach this by"});
        continue;
      }
      const engine::Vec3 point = interactable->InteractPosition();
      if (!surface->IsOnMesh(point))
        faults.push_back({where, "the interaction point " + PointText(point) +
                                     " is off the walkable ground; the cat would stop short of it"});
    }
  });
  return faults;
}

}  // namespace game
