#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiRect.h"
#include "game/tutorial/TuttorialStepTrigger.h"

namespace game {

class TutorialBubble;

// What one step says in the guide's bubble while the step is shown.
class TutorialSpeech : public engine::Component {
 public:
  engine::Handle<TutorialBubble> bubble;
  // The locale key of the step's words.
  std::string textKey;
  // The step passes by the bubble's OK (as well as, or instead of, an action in the world).
  bool hasOk = false;
  // The step passed by OK; the trigger on the same object when not set.
  engine::Handle<TuttorialStepTrigger> trigger;
  // Where the bubble stands while this step speaks, so that it hides nothing the step asks for;
  // unset: where the last step left it.
  engine::Handle<engine::UiRect> place;
  // The step needs the window open now (it is about what the window shows): the bubble stays
  // over it instead of stepping aside, at a place clear of the window.
  bool inWindow = false;

  void Pass();

  static void Describe(engine::TypeBuilder<TutorialSpeech>& type);

 protected:
  void OnShown() override;
  // Every step is shown while the scene loads and all but the current one hide at their first
  // activation: the one still shown then speaks last.
  void OnFirstActivated() override;
  void OnHidden() override;
};

}  // namespace game
