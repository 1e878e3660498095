#include "game/world/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "game/settings/InterfaceSettings.h"

namespace game {
namespace {

float ClampAxis(float wanted, float halfView, float low, float high) {
  if (high - low <= 2.0f * halfView) return (low + high) * 0.5f;
  return std::clamp(wanted, low + halfView, high - halfView);
}

}  // namespace

engine::Camera* CameraFollow::ActiveCamera() const {
  return mainCamera ? mainCamera.Get() : Object().Get<engine::Camera>();
}

engine::Vec3 CameraFollow::ClampedCentre(engine::Vec3 point) const {
  const engine::Camera* camera = ActiveCamera();
  if (camera == nullptr) return point;
  return {ClampAxis(point.x, camera->HalfWidth(), boundsMin.x, boundsMax.x),
          ClampAxis(point.y, camera->size, boundsMin.y, boundsMax.y), point.z};
}

void CameraFollow::Snap() {
  engine::Camera* camera = ActiveCamera();
  if (camera == nullptr || !target) return;
  engine::SceneObject& moved = camera->Object();
  const engine::Vec3 goal = ClampedCentre(target->WorldPosition());
  moved.SetWorldPosition({goal.x, goal.y, moved.WorldPosition().z});
}

void CameraFollow::OnFirstActivated() { Snap(); }

void CameraFollow::LateUpdate() {
  engine::Camera* camera = ActiveCamera();
  if (camera == nullptr || !target) return;
  engine::SceneObject& moved = camera->Object();
  const engine::Vec3 at = moved.WorldPosition();
  const engine::Vec3 goal = ClampedCentre(target->WorldPosition());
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
