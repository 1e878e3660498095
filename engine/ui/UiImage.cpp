#include "engine/ui/UiImage.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

void Color::Describe(TypeBuilder<Color>& type) {
  type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
}

void UiImage::Describe(TypeBuilder<UiImage>& type) {
  type.Field("sprite", &UiImage::sprite)
      .Field("color", &UiImage::color)
      .Field("fillAmount", &UiImage::fillAmount)
      .Field("raycastTarget", &UiImage::raycastTarget);
}

}  // namespace engine
