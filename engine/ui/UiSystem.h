#pragma once

#include <map>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Vec3.h"
#include "engine/platform/Input.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Camera;
class Canvas;

// The interface of one scene: lays out its canvases, turns the frame's pointer samples into
// notifications for the elements under the pointers, and draws the frame. Install puts it into
// the scene's frame: layout and pointers at the input step, layout and drawing at the render
// step.
class UiSystem {
 public:
  static UiSystem& Install(Scene& scene);

  explicit UiSystem(Scene& scene) : scene_(scene) {}

  // Places every element of every active canvas for the current display and camera.
  void LayOut();
  // Delivers this frame's pointer samples.
  void DispatchPointers();
  // The topmost element under a screen point that catches pointer presses, or nullptr.
  SceneObject* Raycast(Vec2 screen) const;
  // Draws the world sprites and then the canvases.
  void Render();

  // Canvases in drawing order: camera-bound first, then by sort order.
  std::vector<Canvas*> CanvasesInOrder() const;

 private:
  struct PointerState {
    Vec2 down;
    Handle<Component> press;
    Handle<Component> click;
    Handle<Component> drag;
    bool dragging = false;
  };

  Vec3 WorldAt(Vec2 screen) const;
  void PointerDown(const PointerSample& sample);
  void PointerMove(const PointerSample& sample);
  void PointerUp(const PointerSample& sample);
  PointerEvent EventFor(const PointerSample& sample) const;

  Scene& scene_;
  std::map<int, PointerState> pointers_;
};

// The first component on the object or its parents that takes `kind`, or nullptr.
Component* FindPointerHandler(SceneObject* object, PointerKind kind);

}  // namespace engine
