#include "engine/ui/UiText.h"

namespace engine {

void UiText::Describe(TypeBuilder<UiText>& type) {
  type.Field("text", &UiText::text).Field("key", &UiText::key).Field("size", &UiText::size).Field("color", &UiText::color);
}

}  // namespace engine
