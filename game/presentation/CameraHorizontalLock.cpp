/*
 * Fits the camera once, raising its size when the visible half-width, size times aspect, is below
 * the minimum.
 */
#include "game/presentation/CameraHorizontalLock.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void CameraHorizontalLock::OnFirstActivated() {
  engine::Camera* camera = mainCamera ? mainCamera.Get() : engine::Camera::Main;
  if (camera == nullptr) return;
  const float aspect = camera->Aspect();
  // With size 5, aspect 0.5 and a minimum of 4, the half-width is 2.5, so size becomes 8.
  if (camera->size * aspect < minimalHorizontalSize && aspect > 0.0f)
    camera->size = minimalHorizontalSize / aspect;
}

void CameraHorizontalLock::Describe(engine::TypeBuilder<CameraHorizontalLock>& type) {
  type.Field("mainCamera", &CameraHorizontalLock::mainCamera)
      .Field("minimalHorizontalSize", &CameraHorizontalLock::minimalHorizontalSize);
}

}  // namespace game
