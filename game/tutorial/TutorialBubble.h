#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/presentation/TextAnimation.h"

namespace game {

class TutorialSpeech;

// The guide's speech bubble with the cat's portrait: it says what the shown step's speech
// gives it, offers OK only where that step passes by it, and goes once no step speaks.
class TutorialBubble : public engine::Component {
 public:
  engine::Handle<engine::UiText> text;
  // Types the words out; without it the label shows them whole.
  engine::Handle<TextAnimation> typewriter;
  // The bubble's frame, moved to the place the speaking step asks for.
  engine::Handle<engine::UiRect> frame;
  engine::Handle<engine::SceneObject> okButton;
  // Other places the bubble may stand, tried in order when the speaking step's own place would
  // cover the window the step needs; may be empty.
  std::vector<engine::Handle<engine::UiRect>> places;

  // The speaker's words replace whatever was said before.
  void Say(TutorialSpeech& speaker);
  // Only the speaker still shown is heard: a step that hides after the next one spoke leaves the
  // bubble to it.
  void Quiet(const TutorialSpeech& speaker);
  // The OK button: the speaking step passes.
  void Ok();

  const TutorialSpeech* Speaker() const { return speaker_.Get(); }

  static void Describe(engine::TypeBuilder<TutorialBubble>& type);

 protected:
  void OnFirstActivated() override;
  // Over an open window the bubble would take the window's presses: it steps aside unless its
  // step needs that window, and then stands at the first of its places clear of the window. The
  // consent asked over anything sends it aside too.
  void Update() override;

 private:
  void StandAt(const engine::UiRect& place);
  // The speaker's place, or else the first of `places`, that leaves `window` uncovered.
  const engine::UiRect* PlaceClearOf(const engine::SceneObject& window) const;

  engine::Handle<TutorialSpeech> speaker_;
};

}  // namespace game
