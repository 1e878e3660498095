/*
 * Chooses the string a label shows and registers its editable fields with their bounds.
 */
#include "engine/ui/UiText.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Platform.h"

namespace engine {

const std::string& UiText::ShownText() const {
  // A set key wins over `text`, so SetText changes nothing on screen until the key is cleared.
  return key.empty() ? text : GetScene().GetPlatform().texts.Text(key);
}

void UiText::Describe(TypeBuilder<UiText>& type) {
  type.Field("text", &UiText::text)
      .Field("key", &UiText::key)
      .Field("size", &UiText::size, Bounds{1, 500})
      .Field("color", &UiText::color)
      .Field("alignment", &UiText::alignment)
      .Field("outlineColor", &UiText::outlineColor)
      .Field("outlineWidth", &UiText::outlineWidth, Bounds{0, 50})
      .Field("wrap", &UiText::wrap);
}

}  // namespace engine
