#include "engine/ui/UiRect.h"

#include <algorithm>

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
  const Vec2 wanted{anchored.x + offset.x, anchored.y + offset.y};
  SetPlaced(fitMargin > 0.0f ? Fitted(parent, wanted) : wanted);
}

namespace {

// Moves a span [low, high] into [min, max] as little as it takes; a span wider than the room is
// centred on it.
float ShiftInto(float low, float high, float min, float max) {
  if (high - low > max - min) return (min + max - low - high) * 0.5f;
  if (low < min) return min - low;
  if (high > max) return max - high;
  return 0.0f;
}

}  // namespace

Vec2 UiRect::Fitted(const Box& parent, Vec2 wanted) {
  const float roomX = std::max(parent.w - 2.0f * fitMargin, 0.0f);
  const float roomY = std::max(parent.h - 2.0f * fitMargin, 0.0f);
  float scale = 1.0f;
  if (width_ > roomX) scale = std::min(scale, roomX / width_);
  if (height_ > roomY) scale = std::min(scale, roomY / height_);
  const Vec3 was = Object().LocalScale();
  Object().SetLocalScale({scale, scale, was.z});
  const float left = wanted.x - width_ * pivot.x * scale;
  const float bottom = wanted.y - height_ * pivot.y * scale;
  return {wanted.x +
              ShiftInto(left, left + width_ * scale, parent.x + fitMargin, parent.x + parent.w - fitMargin),
          wanted.y + ShiftInto(bottom, bottom + height_ * scale, parent.y + fitMargin,
                               parent.y + parent.h - fitMargin)};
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
      .Field("ignoreLayout", &UiRect::ignoreLayout)
      .Field("fitMargin", &UiRect::fitMargin, Bounds{0, 1000});
}

}  // namespace engine
