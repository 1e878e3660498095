#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine {

// An orthographic camera looking at the x-y plane from its object's position; the aspect comes
// from the display.
class Camera : public Component {
 public:
  // The camera that draws the scene: the last one created.
  static inline Camera* Main = nullptr;

  // Half of the visible height, world units. Default 5.
  float size = 5.0f;
  // Colour behind everything (the sea).
  Color background{0.36f, 0.71f, 0.8f, 1.0f};

  float Aspect() const;
  float HalfWidth() const { return size * Aspect(); }
  // Screen pixels (origin top left) to the world point under them, and back.
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec3 world) const;
  // Screen pixels per world unit.
  float PixelsPerUnit() const;

  static void Describe(TypeBuilder<Camera>& type);

 protected:
  void OnCreated() override { Main = this; }
  void OnDestroyed() override {
    if (Main == this) Main = nullptr;
  }
};

}  // namespace engine
