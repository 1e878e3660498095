#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"
#include "engine/ui/UiRect.h"

namespace game {

// Layout places every element that has a rect from the rect's anchors on each frame. A move made
// by code sticks only once the element has been laid out, and stretched anchors give an element
// the size of whatever parent it is under; pinning keeps it where and as large as code puts it.
struct RectAnchoring {
  engine::Vec2 anchorMin;
  engine::Vec2 anchorMax;
  engine::Vec2 size;
  engine::Vec2 offset;

  static RectAnchoring Of(const engine::UiRect& rect);
  void ApplyTo(engine::UiRect& rect) const;
};

// Shows the element at a world point and, when it has a rect, anchors the rect to that point of
// its parent at the size it shows now.
void PinAtWorld(engine::SceneObject& element, engine::Vec3 world);

}  // namespace game
