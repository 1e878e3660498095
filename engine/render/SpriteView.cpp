/*
 * Hands the type builder SpriteView's public data members by name and member pointer; DrawnSize()
 * is left out because it is computed from them.
 */
#include "engine/render/SpriteView.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

void SpriteView::Describe(TypeBuilder<SpriteView>& type) {
  type.Field("sprite", &SpriteView::sprite)
      .Field("color", &SpriteView::color)
      .Field("sortingOrder", &SpriteView::sortingOrder)
      .Field("size", &SpriteView::size)
      .Field("unitsPerWorldUnit", &SpriteView::unitsPerWorldUnit)
      .Field("pivot", &SpriteView::pivot)
      .Field("flipX", &SpriteView::flipX);
}

}  // namespace engine
