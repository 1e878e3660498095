#include "app/ScreenCover.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteView.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace app {
namespace {

// The corners of the object's own shape in the world: its rect, its collider's outline or its
// sprite; empty when it has none.
std::vector<engine::Vec3> WorldCorners(const engine::SceneObject& object) {
  const auto corners = [&object](const engine::Box& box) {
    return std::vector<engine::Vec3>{object.LocalToWorld({box.x, box.y, 0.0f}),
                                     object.LocalToWorld({box.x + box.w, box.y, 0.0f}),
                                     object.LocalToWorld({box.x, box.y + box.h, 0.0f}),
                                     object.LocalToWorld({box.x + box.w, box.y + box.h, 0.0f})};
  };
  if (const auto* rect = object.Get<engine::UiRect>()) return corners(rect->LocalBox());
  if (const auto* collider = object.Get<engine::Collider2D>()) {
    std::vector<engine::Vec3> points;
    for (const engine::Vec2 p : collider->WorldOutline()) points.push_back({p.x, p.y, 0.0f});
    if (!points.empty()) return points;
  }
  if (const auto* sprite = object.Get<engine::SpriteView>()) {
    const engine::Vec2 size = sprite->DrawnSize();
    return corners({-size.x * sprite->pivot.x, -size.y * sprite->pivot.y, size.x, size.y});
  }
  return {};
}

}  // namespace

std::string PlayPathOf(engine::Scene& scene, const engine::SceneObject& object) {
  std::string path;
  for (const engine::SceneObject* at = &object; at != nullptr; at = at->Parent()) {
    const engine::SceneObject* parent = at->Parent();
    const std::size_t count = parent ? parent->ChildCount() : scene.RootCount();
    int earlier = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const engine::SceneObject& sibling = parent ? parent->Child(i) : scene.Root(i);
      if (&sibling == at) break;
      if (sibling.Name() == at->Name()) ++earlier;
    }
    const std::string step = at->Name() + (earlier > 0 ? "[" + std::to_string(earlier) + "]" : "");
    path = path.empty() ? step : step + "/" + path;
  }
  return path;
}

engine::Vec3 PressPointOf(const engine::SceneObject& object) {
  if (const auto* rect = object.Get<engine::UiRect>()) {
    const engine::Box box = rect->LocalBox();
    return object.LocalToWorld({box.x + box.w * 0.5f, box.y + box.h * 0.5f, 0.0f});
  }
  const auto* collider = object.Get<engine::Collider2D>();
  if (const std::vector<engine::Vec2> outline =
          collider ? collider->WorldOutline() : std::vector<engine::Vec2>{};
      !outline.empty()) {
    engine::Vec2 low = outline.front(), high = outline.front();
    for (const engine::Vec2 p : outline) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, 0.0f};
  }
  return object.WorldPosition();
}

bool ScreenBoxOf(engine::Scene& scene, const engine::SceneObject& object, ScreenBox& box) {
  const engine::Camera* camera = engine::Camera::Main(scene);
  const std::vector<engine::Vec3> corners = WorldCorners(object);
  if (camera == nullptr || corners.empty()) return false;
  const engine::Vec2 first = camera->WorldToScreen(corners.front());
  box = {first.x, first.y, first.x, first.y};
  for (const engine::Vec3 corner : corners) {
    const engine::Vec2 p = camera->WorldToScreen(corner);
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
           std::max(box.bottom, p.y)};
  }
  return true;
}

bool IsWithin(const engine::SceneObject& object, const engine::SceneObject& tree) {
  for (const engine::SceneObject* at = &object; at != nullptr; at = at->Parent())
    if (at == &tree) return true;
  return false;
}

const engine::SceneObject* CoverOf(engine::Scene& scene, const engine::SceneObject& object, engine::Vec3 at) {
  const engine::Camera* camera = engine::Camera::Main(scene);
  if (camera == nullptr) return nullptr;
  const engine::Vec2 screen = camera->WorldToScreen(at);
  const engine::SceneObject* taker = engine::RaycastElements(scene, screen);
  if (taker == nullptr && object.Get<engine::UiRect>() == nullptr)
    if (const engine::Collider2D* collider =
            engine::Physics2D::OverlapPoint(scene, engine::Camera::WorldUnder(scene, screen)))
      taker = &collider->Object();
  if (taker == nullptr || IsWithin(*taker, object)) return nullptr;
  return taker;
}

}  // namespace app
