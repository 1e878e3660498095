#pragma once

#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/data/SpriteRef.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/RunningList.h"

namespace engine {

// A sprite in the world, drawn before every canvas, lower sorting orders first.
class SpriteView : public Component {
 public:
  SpriteRef sprite;
  Color color;
  // Lower draws first; ties keep scene order.
  int sortingOrder = 0;
  // Drawn size, world units. Zero (the default) draws the sprite at its own size: its file's
  // units over `unitsPerWorldUnit`, so a sprite swapped for another keeps each picture's shape.
  Vec2 size;
  // File units (view box units, pixels) per world unit. Default 128.
  float unitsPerWorldUnit = 128.0f;

  // The size drawn now, world units.
  Vec2 DrawnSize() const;
  // The point of the sprite at the object's position, as fractions of its size. Default the centre.
  Vec2 pivot{0.5f, 0.5f};
  bool flipX = false;

  void SetSprite(SpriteRef value) { sprite = std::move(value); }

  static void Describe(TypeBuilder<SpriteView>& type);

 protected:
  void OnShown() final;
  void OnHidden() final;
};

inline Vec2 SpriteView::DrawnSize() const {
  if (size.x > 0.0f && size.y > 0.0f) return size;
  if (unitsPerWorldUnit <= 0.0f || sprite.sourceSize.x <= 0.0f) return {1.0f, 1.0f};
  return {sprite.sourceSize.x / unitsPerWorldUnit, sprite.sourceSize.y / unitsPerWorldUnit};
}

}  // namespace engine
