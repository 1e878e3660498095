#pragma once

#include <cstddef>
#include <string>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiText.h"

namespace game {

// Typewriter text: the label shows its text letter by letter, one every kLetterSeconds of game
// time, the first at once. A skip completes the text, and a skip on a complete text goes on
// (OnTextEnd). A text given by a locale key follows a language switch, mid-typing too.
class TextAnimation : public engine::Component {
 public:
  static constexpr float kLetterSeconds = 0.025f;

  // The label that shows the text; unset: the UiText on the same object.
  engine::Handle<engine::UiText> textGUI;
  // The full text being typed; scene data sets the first one.
  std::string text;
  // A locale key; when set, `text` is that key's text in the language shown now.
  std::string key;
  // Invoked by a skip once the text is complete.
  engine::ActionList OnTextEnd;
  engine::RoutineHandle textAnimation;
  bool isTextEnded = false;

  // Types a new text from its first letter.
  void TextSet(const std::string& value);
  // Types the text of a locale key from its first letter.
  void TextSetKey(const std::string& localeKey);
  // Completes the text, or goes on once it is complete.
  void TextSkip();

  static void Describe(engine::TypeBuilder<TextAnimation>& type);

 protected:
  void OnFirstActivated() override;
  // A text whose typing a hiding cut off is typed again when the label shows again.
  void OnShown() override;
  void OnDestroyed() override;

 private:
  engine::Routine Typing();
  void StartTyping();
  void Show(std::size_t letters);
  void OnLocaleChanged();

  // Letters shown so far, counted in code points so a letter is never cut in half.
  std::size_t shown_ = 0;
};

}  // namespace game
