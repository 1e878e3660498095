#include "engine/ui/UiRect.h"

#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

void UiRect::Arrange(const Box& parent) {
  const Box placed = PlacedIn(parent);
  width_ = placed.w;
  height_ = placed.h;
  const Vec2 anchored{placed.x + placed.w * pivot.x - offset.x, placed.y + placed.h * pivot.y - offset.y};
  const Vec3 current = Object().LocalPosition();
  if (hasPlaced_ && (current.x != placed_.x || current.y != placed_.y))
    offset = {current.x - anchored.x, current.y - anchored.y};
  SetPlaced({anchored.x + offset.x, anchored.y + offset.y});
}

Box UiRect::PlacedIn(const Box& parent) const {
  const float left = parent.x + parent.w * anchorMin.x;
  const float right = parent.x + parent.w * anchorMax.x;
  const float bottom = parent.y + parent.h * anchorMin.y;
  const float top = parent.y + parent.h * anchorMax.y;
  const float width = (right - left) + size.x;
  const float height = (top - bottom) + size.y;
  const Vec2 at{left + (right - left) * pivot.x + offset.x, bottom + (top - bottom) * pivot.y + offset.y};
  return {at.x - width * pivot.x, at.y - height * pivot.y, width, height};
}

void UiRect::PlaceAt(Vec2 position) {
  width_ = size.x;
  height_ = size.y;
  SetPlaced(position);
}

void UiRect::SetPlaced(Vec2 position) {
  const Vec3 current = Object().LocalPosition();
  Object().SetLocalPosition({position.x, position.y, current.z});
  placed_ = position;
  hasPlaced_ = true;
}

void UiRect::SetBox(float width, float height) {
  width_ = width;
  height_ = height;
}

void UiRect::OnCreated() {
  const Vec3 current = Object().LocalPosition();
  placed_ = {current.x, current.y};
  hasPlaced_ = true;
}

void UiRect::Describe(TypeBuilder<UiRect>& type) {
  type.Field("anchorMin", &UiRect::anchorMin, Bounds{-10, 10})
      .Field("anchorMax", &UiRect::anchorMax, Bounds{-10, 10})
      .Field("pivot", &UiRect::pivot, Bounds{-10, 10})
      .Field("size", &UiRect::size, Bounds{-10000, 10000})
      .Field("offset", &UiRect::offset, Bounds{-10000, 10000})
      .Field("ignoreLayout", &UiRect::ignoreLayout);
}

}  // namespace engine
