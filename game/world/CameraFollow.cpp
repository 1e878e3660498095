#include "game/world/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "game/settings/InterfaceSettings.h"

namespace game {
namespace {

float ClampAxis(float wanted, float halfView, float low, float high) {
  // With bounds -10 to 10 and a half view of 12, the result is 0. Returning here also keeps the
  // limits passed to std::clamp in order, which it requires.
  if (high - low <= 2.0f * halfView) return (low + high) * 0.5f;
  // With the same bounds and a half view of 4, the centre stays within -6 to 6.
  return std::clamp(wanted, low + halfView, high - halfView);
}

}  // namespace

engine::Camera* CameraFollow::ActiveCamera() const {
  return mainCamera ? mainCamera.Get() : Object().Get<engine::Camera>();
}

engine::Vec3 CameraFollow::ClampedCentre(engine::Vec3 point) const {
  const engine::Camera* camera = ActiveCamera();
  if (camera == nullptr) return point;
  // The point goes to the middle of what the interface leaves visible, not of the screen.
  const engine::WorldBox visible = camera->VisibleWorld();
  const float halfHeight = (visible.max.y - visible.min.y) * 0.5f;
  const float rise = camera->VisibleCentreRise();
  return {ClampAxis(point.x, camera->HalfWidth(), boundsMin.x, boundsMax.x),
          ClampAxis(point.y, halfHeight, boundsMin.y, boundsMax.y) - rise, point.z};
}

engine::Vec3 CameraFollow::Goal() const {
  const bool visiting = GetScene().Time() < visitUntil_;
  return ClampedCentre(visiting ? visitAt_ : target->WorldPosition());
}

void CameraFollow::Snap() {
  engine::Camera* camera = ActiveCamera();
  if (camera == nullptr || !target) return;
  engine::SceneObject& moved = camera->Object();
  const engine::Vec3 goal = Goal();
  moved.SetWorldPosition({goal.x, goal.y, moved.WorldPosition().z});
}

void CameraFollow::Visit(engine::Vec3 point, float seconds) {
  visitAt_ = point;
  visitUntil_ = GetScene().Time() + seconds;
}

void CameraFollow::OnFirstActivated() { Snap(); }

void CameraFollow::LateUpdate() {
  engine::Camera* camera = ActiveCamera();
  if (camera == nullptr || !target) return;
  engine::SceneObject& moved = camera->Object();
  const engine::Vec3 at = moved.WorldPosition();
  const engine::Vec3 goal = Goal();
  // The same share of the way each second whatever the frame rate, so runs replay alike.
  const float dt = GetScene().DeltaTime();
  const float share =
      smoothTime <= 0.0f || InterfaceSettings::ReducesMotion() ? 1.0f : 1.0f - std::exp(-dt / smoothTime);
  moved.SetWorldPosition({at.x + (goal.x - at.x) * share, at.y + (goal.y - at.y) * share, at.z});
}

void CameraFollow::Describe(engine::TypeBuilder<CameraFollow>& type) {
  type.Field("mainCamera", &CameraFollow::mainCamera)
      .Field("target", &CameraFollow::target)
      .Field("boundsMin", &CameraFollow::boundsMin)
      .Field("boundsMax", &CameraFollow::boundsMax)
      .Field("smoothTime", &CameraFollow::smoothTime, engine::Bounds{0, 10})
      .Operation("Snap", &CameraFollow::Snap);
}

}  // namespace game
