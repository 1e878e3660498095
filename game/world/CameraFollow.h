#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/Camera.h"

namespace game {

// Keeps the cat in view on a world larger than the screen: the camera glides after it, holding it
// in the middle of the part of the screen the interface leaves free, and never shows past the
// world's edges. Where the world is narrower than the view on an axis, the camera
// stays on the world's middle on that axis, which is the fixed camera of a large screen.
class CameraFollow : public engine::Component {
 public:
  // Moved by this component; unset: the camera on this object.
  engine::Handle<engine::Camera> mainCamera;
  // What the camera follows, as a rule the cat.
  engine::Handle<engine::SceneObject> target;
  // The lower left and upper right corners of what may be seen between the interface's bands
  // (`Camera::VisibleWorld`), world units.
  engine::Vec2 boundsMin{-10.0f, -10.0f};
  engine::Vec2 boundsMax{10.0f, 10.0f};
  // Seconds the camera takes to cover about two thirds of the way to the cat; 0 follows at once.
  // Default 0.35.
  float smoothTime = 0.35f;

  // Where the camera's centre may go to look at `point`, given the camera's current size.
  engine::Vec3 ClampedCentre(engine::Vec3 point) const;
  // Puts the camera on the target at once, as at the start or after a teleport.
  void Snap();
  // Glides to `point` and holds it for `seconds` of game time, then goes back to the target: a
  // newly opened island is shown whole whatever the screen.
  void Visit(engine::Vec3 point, float seconds);

  static void Describe(engine::TypeBuilder<CameraFollow>& type);

 protected:
  // The horizontal lock has sized the camera by now (it sits before this on the camera object).
  void OnFirstActivated() override;
  // After the cat's fixed steps and every other per-frame change, so the view never lags a frame.
  void LateUpdate() override;

 private:
  engine::Camera* ActiveCamera() const;
  // Where the camera's centre is heading this frame.
  engine::Vec3 Goal() const;

  engine::Vec3 visitAt_;
  float visitUntil_ = -1.0f;
};

}  // namespace game
