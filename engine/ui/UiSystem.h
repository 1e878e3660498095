#pragma once

#include <map>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Vec3.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Camera;
class Canvas;

// The interface of one scene: lays out its canvases, turns the frame's pointer samples into
// notifications for the elements under the pointers, and draws the frame. Install puts it into
// the scene's frame: pointers at the input step (after a layout only when the last one no longer
// holds), layout and drawing at the render step.
class UiSystem {
 public:
  static UiSystem& Install(Scene& scene);

  explicit UiSystem(Scene& scene) : scene_(scene) {}

  // Places every element of every active canvas for the current display and camera.
  void LayOut();
  // A layout was made and the display has not changed since.
  bool LayoutHolds() const;
  // Delivers this frame's pointer samples.
  void DispatchPointers();
  // The topmost element under a screen point that catches pointer presses, or nullptr.
  SceneObject* Raycast(Vec2 screen) const;
  // Draws the world sprites and then the canvases; nothing at all for a renderer that draws
  // nothing.
  void Render();

 private:
  struct PointerState {
    Vec2 down;
    Handle<Component> press;
    Handle<Component> click;
    Handle<Component> drag;
    bool dragging = false;
  };

  Vec3 WorldAt(Vec2 screen) const;
  void PointerDown(const PointerSample& sample, SceneObject* hit);
  void PointerMove(const PointerSample& sample);
  void PointerUp(const PointerSample& sample);
  PointerEvent EventFor(const PointerSample& sample) const;

  Scene& scene_;
  std::map<int, PointerState> pointers_;
  bool laidOut_ = false;
  Display laidOutDisplay_;
  float laidOutScale_ = 1.0f;
};

// The running canvases in drawing order: camera-bound first, then by sort order, scene order on
// ties.
std::vector<Canvas*> CanvasesInOrder(Scene& scene);
// The topmost element under a screen point that catches pointer presses, or nullptr.
SceneObject* RaycastElements(Scene& scene, Vec2 screen);

// The first component on the object or its parents that takes `kind`, or nullptr.
Component* FindPointerHandler(SceneObject* object, PointerKind kind);

}  // namespace engine
