/*
 * Registers the picture's fields by name, giving the fill share the same 0 to 1 range that
 * SetFillAmount clamps to.
 */
#include "engine/ui/UiImage.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

void UiImage::Describe(TypeBuilder<UiImage>& type) {
  type.Field("sprite", &UiImage::sprite)
      .Field("color", &UiImage::color)
      .Field("fillAmount", &UiImage::fillAmount, Bounds{0, 1})
      .Field("raycastTarget", &UiImage::raycastTarget);
}

}  // namespace engine
