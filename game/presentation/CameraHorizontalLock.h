#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/Camera.h"

namespace game {

// Zooms the camera out on narrow screens until a minimal width of the world shows; it never
// zooms in, so wide screens keep the authored view.
class CameraHorizontalLock : public engine::Component {
 public:
  // The camera to fit; unset: the main camera.
  engine::Handle<engine::Camera> mainCamera;
  // The smallest half-width of the visible world, world units.
  float minimalHorizontalSize = 0.0f;

  static void Describe(engine::TypeBuilder<CameraHorizontalLock>& type);

 protected:
  // The display size is known by now; the fit is made once.
  void OnFirstActivated() override;
};

}  // namespace game
