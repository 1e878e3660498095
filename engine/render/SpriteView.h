#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/data/SpriteRef.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/UiImage.h"

namespace engine {

// A sprite in the world, drawn before every canvas, lower sorting orders first.
class SpriteView : public Component {
 public:
  SpriteRef sprite;
  Color color;
  // Lower draws first; ties keep scene order.
  int sortingOrder = 0;
  // Drawn size, world units. Default 1 x 1.
  Vec2 size{1.0f, 1.0f};
  // The point of the sprite at the object's position, as fractions of its size. Default the centre.
  Vec2 pivot{0.5f, 0.5f};
  bool flipX = false;

  void SetSprite(SpriteRef value) { sprite = std::move(value); }

  static void Describe(TypeBuilder<SpriteView>& type) {
    type.Field("sprite", &SpriteView::sprite)
        .Field("color", &SpriteView::color)
        .Field("sortingOrder", &SpriteView::sortingOrder)
        .Field("size", &SpriteView::size)
        .Field("pivot", &SpriteView::pivot)
        .Field("flipX", &SpriteView::flipX);
  }
};

}  // namespace engine
