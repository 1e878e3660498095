#include "game/presentation/TextAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "game/settings/InterfaceSettings.h"

namespace game {
namespace {

bool StartsLetter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

std::size_t Letters(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsLetter));
}

// The bytes of the first `letters` code points.
std::size_t BytesOf(const std::string& text, std::size_t letters) {
  for (std::size_t at = 0; at < text.size(); ++at)
    if (StartsLetter(text[at]) && letters-- == 0) return at;
  return text.size();
}

}  // namespace

void TextAnimation::OnFirstActivated() {
  if (!textGUI) textGUI = Object().Get<engine::UiText>();
  GetScene().GetPlatform().texts.OnLocaleChanged.Add(this, &TextAnimation::OnLocaleChanged);
  if (!key.empty()) text = GetScene().GetPlatform().texts.Text(key);
  StartTyping();
}

void TextAnimation::OnShown() {
  if (HasStarted() && !isTextEnded && !textAnimation.IsRunning()) StartTyping();
}

void TextAnimation::OnDestroyed() {
  GetScene().GetPlatform().texts.OnLocaleChanged.Remove(this, &TextAnimation::OnLocaleChanged);
}

void TextAnimation::TextSet(const std::string& value) {
  key.clear();
  text = value;
  isTextEnded = false;
  StartTyping();
}

void TextAnimation::TextSetKey(const std::string& localeKey) {
  key = localeKey;
  text = GetScene().GetPlatform().texts.Text(key);
  isTextEnded = false;
  StartTyping();
}

void TextAnimation::TextSkip() {
  if (isTextEnded) {
    OnTextEnd.Invoke();
    return;
  }
  textAnimation.Stop();
  isTextEnded = true;
  Show(Letters(text));
}

void TextAnimation::StartTyping() {
  textAnimation.Stop();
  shown_ = 0;
  if (InterfaceSettings::ReducesMotion()) {
    isTextEnded = true;
    Show(Letters(text));
    return;
  }
  // A hidden label types once it shows (OnShown); starting a routine there would be refused.
  if (IsActiveAndEnabled()) textAnimation = StartRoutine(Typing());
}

engine::Routine TextAnimation::Typing() {
  // Letters are due by the time passed, not counted per frame, so a slow frame rate shows the
  // same text at the same moment: n letters end after n × kLetterSeconds.
  const float start = GetScene().Time();
  for (;;) {
    const float elapsed = GetScene().Time() - start;
    const std::size_t total = Letters(text);
    if (elapsed >= static_cast<float>(total) * kLetterSeconds) {
      Show(total);
      isTextEnded = true;
      co_return;
    }
    Show(std::min(total, 1 + static_cast<std::size_t>(std::floor(elapsed / kLetterSeconds))));
    co_await engine::NextFrame();
  }
}

void TextAnimation::Show(std::size_t letters) {
  shown_ = letters;
  if (textGUI) textGUI->SetText(text.substr(0, BytesOf(text, letters)));
}

void TextAnimation::OnLocaleChanged() {
  if (key.empty()) return;
  text = GetScene().GetPlatform().texts.Text(key);
  // Typing goes on in the new language from where it was; a complete text shows whole.
  Show(isTextEnded ? Letters(text) : std::min(shown_, Letters(text)));
}

void TextAnimation::Describe(engine::TypeBuilder<TextAnimation>& type) {
  type.Field("textGUI", &TextAnimation::textGUI)
      .Field("text", &TextAnimation::text)
      .Field("key", &TextAnimation::key)
      .Field("OnTextEnd", &TextAnimation::OnTextEnd)
      .Operation("TextSet", &TextAnimation::TextSet)
      .Operation("TextSetKey", &TextAnimation::TextSetKey)
      .Operation("TextSkip", &TextAnimation::TextSkip);
}

}  // namespace game
