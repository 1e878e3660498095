#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"

namespace engine {

// What one pointer notification carries.
struct PointerEvent {
  int pointerId = 0;
  Vec2 screen;
  // Where the pointer is on the interface plane, in world units.
  Vec3 worldPosition;
  // The object being dragged (the one whose handler took the drag), for drops.
  Handle<SceneObject> dragged;
};

// The notifications an interface element can take. An element takes a notification through the
// first component, on itself or its parents, that handles that kind.
enum PointerKind : unsigned {
  kPointerDown = 1u << 0,
  kPointerUp = 1u << 1,
  kPointerClick = 1u << 2,
  kBeginDrag = 1u << 3,
  kDrag = 1u << 4,
  kEndDrag = 1u << 5,
  kDrop = 1u << 6,
};

// Mixed into components that take pointer notifications.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // The PointerKind bits this handler takes.
  virtual unsigned HandledPointerKinds() const = 0;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // A press and release on the same element without a drag.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // Something was released over this element while being dragged.
  virtual void OnDrop(const PointerEvent&) {}
};

}  // namespace engine
