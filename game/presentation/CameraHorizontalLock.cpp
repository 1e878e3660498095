#include "game/presentation/CameraHorizontalLock.h"

namespace game {

void CameraHorizontalLock::OnFirstActivated() {
  engine::Camera* camera = mainCamera ? mainCamera.Get() : engine::Camera::Main(GetScene());
  if (camera == nullptr) return;
  const float aspect = camera->Aspect();
  if (camera->size * aspect < minimalHorizontalSize && aspect > 0.0f)
    camera->size = minimalHorizontalSize / aspect;
}

}  // namespace game
