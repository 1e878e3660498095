/*
 * Ties a step's visibility to the bubble: showing the step speaks, hiding it goes quiet, and the
 * bubble's OK comes back through Pass to the step's trigger.
 */
#include "game/tutorial/TutorialSpeech.h"

#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/tutorial/TutorialBubble.h"

namespace game {

void TutorialSpeech::OnShown() {
  if (bubble) bubble->Say(*this);
}

void TutorialSpeech::OnFirstActivated() {
  // A step already hidden by now must stay silent, or it would take the bubble from the current
  // one.
  if (bubble && Object().IsActiveInScene()) bubble->Say(*this);
}

void TutorialSpeech::OnHidden() {
  if (bubble) bubble->Quiet(*this);
}

void TutorialSpeech::Pass() {
  // With neither trigger present, OK does nothing.
  TuttorialStepTrigger* step = trigger ? trigger.Get() : Object().Get<TuttorialStepTrigger>();
  if (step != nullptr) step->StepPass();
}

void TutorialSpeech::Describe(engine::TypeBuilder<TutorialSpeech>& type) {
  type.Field("bubble", &TutorialSpeech::bubble)
      .Field("textKey", &TutorialSpeech::textKey)
      .Field("hasOk", &TutorialSpeech::hasOk)
      .Field("trigger", &TutorialSpeech::trigger)
      .Field("place", &TutorialSpeech::place)
      .Field("inWindow", &TutorialSpeech::inWindow);
}

}  // namespace game
