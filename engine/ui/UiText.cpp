#include "engine/ui/UiText.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Platform.h"

namespace engine {

const std::string& UiText::ShownText() const {
  return key.empty() ? text : GetScene().GetPlatform().texts.Text(key);
}

void UiText::Describe(TypeBuilder<UiText>& type) {
  type.Field("text", &UiText::text)
      .Field("key", &UiText::key)
      .Field("size", &UiText::size)
      .Field("color", &UiText::color)
      .Field("alignment", &UiText::alignment);
}

}  // namespace engine
