#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine {

// A box of the world plane: its lower left and upper right corners.
struct WorldBox {
  Vec2 min;
  Vec2 max;
};

// An orthographic camera looking at the x-y plane from its object's position; the aspect comes
// from the display.
class Camera : public Component {
 public:
  // The camera that draws the scene and aims its presses: of the scene's running cameras, the
  // one that started to run first; nullptr while none runs.
  static Camera* Main(Scene& scene);
  // The world point under a screen point through the main camera; the screen point itself while
  // the scene has no camera.
  static Vec3 WorldUnder(Scene& scene, Vec2 screen);

  // Half of the visible height, world units. Default 5.
  float size = 5.0f;
  // Colour behind everything (the sea).
  Color background{0.36f, 0.71f, 0.8f, 1.0f};

  // Shares of the view's height that the interface covers at the top and at the bottom (0 to
  // 0.45 each); a camera-bound canvas that declares its bands sets them at each layout.
  float coveredTop = 0.0f;
  float coveredBottom = 0.0f;

  float Aspect() const;
  float HalfWidth() const { return size * Aspect(); }
  // The world seen between the covered bands, with the camera where it stands now.
  WorldBox VisibleWorld() const;
  // How far above the camera's centre the middle of the visible world lies, world units.
  float VisibleCentreRise() const;
  // Screen pixels (origin top left) to the world point under them, and back.
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec3 world) const;
  // Screen pixels per world unit.
  float PixelsPerUnit() const;

  static void Describe(TypeBuilder<Camera>& type);

 protected:
  void OnShown() final;
  void OnHidden() final;
};

}  // namespace engine
