#include "engine/render/SpriteView.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

void SpriteView::OnShown() { RunningList<SpriteView>::Join(*this); }
void SpriteView::OnHidden() { RunningList<SpriteView>::Leave(*this); }

void SpriteView::Describe(TypeBuilder<SpriteView>& type) {
  type.Field("sprite", &SpriteView::sprite)
      .Field("color", &SpriteView::color)
      .Field("sortingOrder", &SpriteView::sortingOrder, Bounds{-1000000, 1000000})
      .Field("size", &SpriteView::size, Bounds{0, 50})
      .Field("unitsPerWorldUnit", &SpriteView::unitsPerWorldUnit, Bounds{16, 100000})
      .Field("pivot", &SpriteView::pivot, Bounds{-10, 10})
      .Field("flipX", &SpriteView::flipX);
}

}  // namespace engine
