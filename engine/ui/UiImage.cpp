#include "engine/ui/UiImage.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

void Color::Describe(TypeBuilder<Color>& type) {
  type.Field("r", &Color::r, Bounds{0, 1})
      .Field("g", &Color::g, Bounds{0, 1})
      .Field("b", &Color::b, Bounds{0, 1})
      .Field("a", &Color::a, Bounds{0, 1});
}

void UiImage::Describe(TypeBuilder<UiImage>& type) {
  type.Field("sprite", &UiImage::sprite)
      .Field("color", &UiImage::color)
      .Field("fillAmount", &UiImage::fillAmount, Bounds{0, 1})
      .Field("raycastTarget", &UiImage::raycastTarget);
}

}  // namespace engine
