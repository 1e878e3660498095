#include "engine/ui/UiText.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

// Scene data names the alignment "left", "center" or "right".
template <>
struct Codec<TextAlign> {
  static void Read(const Json& value, TextAlign& out, ReadContext& context);
};

void Codec<TextAlign>::Read(const Json& value, TextAlign& out, ReadContext& context) {
  const std::string name = value.is_string() ? value.get<std::string>() : std::string();
  if (name == "left")
    out = TextAlign::Left;
  else if (name == "center")
    out = TextAlign::Center;
  else if (name == "right")
    out = TextAlign::Right;
  else
    context.Error("expected \"left\", \"center\" or \"right\", got " + Describe(value));
}

const std::string& UiText::ShownText() const {
  return key.empty() ? text : GetScene().GetPlatform().texts.Text(key);
}

void UiText::Describe(TypeBuilder<UiText>& type) {
  type.Field("text", &UiText::text)
      .Field("key", &UiText::key)
      .Field("size", &UiText::size, Bounds{1, 500})
      .Field("color", &UiText::color)
      .Field("alignment", &UiText::alignment)
      .Field("outlineColor", &UiText::outlineColor)
      .Field("outlineWidth", &UiText::outlineWidth, Bounds{0, 50});
}

}  // namespace engine
