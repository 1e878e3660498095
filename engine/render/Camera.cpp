#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/render/RunningList.h"

namespace engine {
namespace {

// However tall the bands are said to be, a tenth of the view stays for the world.
constexpr float kMostCovered = 0.45f;

}  // namespace

Camera* Camera::Main(Scene& scene) {
  const std::vector<Camera*>& running = RunningList<Camera>::Of(scene);
  return running.empty() ? nullptr : running.front();
}

Vec3 Camera::WorldUnder(Scene& scene, Vec2 screen) {
  const Camera* camera = Main(scene);
  return camera ? camera->ScreenToWorld(screen) : Vec3{screen.x, screen.y, 0.0f};
}

void Camera::OnShown() { RunningList<Camera>::Join(*this); }

void Camera::OnHidden() { RunningList<Camera>::Leave(*this); }

float Camera::Aspect() const { return GetScene().GetPlatform().display.Aspect(); }

WorldBox Camera::VisibleWorld() const {
  const Vec3 centre = Object().WorldPosition();
  const float halfWidth = HalfWidth();
  const float top = std::clamp(coveredTop, 0.0f, kMostCovered);
  const float bottom = std::clamp(coveredBottom, 0.0f, kMostCovered);
  return {{centre.x - halfWidth, centre.y - size + 2.0f * size * bottom},
          {centre.x + halfWidth, centre.y + size - 2.0f * size * top}};
}

float Camera::VisibleCentreRise() const {
  const WorldBox visible = VisibleWorld();
  return (visible.min.y + visible.max.y) * 0.5f - Object().WorldPosition().y;
}

float Camera::PixelsPerUnit() const {
  const auto& display = GetScene().GetPlatform().display;
  // 1080 pixels at size 5 show 10 units, so 108 pixels per unit. A size of zero or less gives 1
  // instead of a division by zero.
  return size > 0.0f ? static_cast<float>(display.pixelHeight) / (2.0f * size) : 1.0f;
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
  const auto& display = GetScene().GetPlatform().display;
  const float scale = 1.0f / PixelsPerUnit();
  const Vec3 centre = Object().WorldPosition();
  // Screen y grows downwards and world y upwards, hence the minus.
  return {centre.x + (screen.x - display.pixelWidth * 0.5f) * scale,
          centre.y - (screen.y - display.pixelHeight * 0.5f) * scale, 0.0f};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
  const auto& display = GetScene().GetPlatform().display;
  const float scale = PixelsPerUnit();
  const Vec3 centre = Object().WorldPosition();
  return {display.pixelWidth * 0.5f + (world.x - centre.x) * scale,
          display.pixelHeight * 0.5f - (world.y - centre.y) * scale};
}

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Field("size", &Camera::size, Bounds{0.1, 1000})
      .Field("background", &Camera::background)
      .Field("coveredTop", &Camera::coveredTop, Bounds{0, 0.45})
      .Field("coveredBottom", &Camera::coveredBottom, Bounds{0, 0.45});
}

}  // namespace engine
