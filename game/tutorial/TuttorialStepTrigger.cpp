/*
 * Runs the chain of numbered steps through the shared currentStep and two shared events. StepPass
 * stores the step as passed and raises OnStepSwitch, which hides shown triggers of the same
 * number; NextStep then moves currentStep on and raises OnCurrentStepChange, so that a following
 * step already stored as passed is skipped in turn.
 */
#include "game/tutorial/TuttorialStepTrigger.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/items/SaveSystem.h"

namespace game {

namespace {
// Without a save (a scene that has none) no step counts as passed and nothing is kept.
bool IsPassed(int index) {
  return SaveSystem::Instance != nullptr && SaveSystem::Instance->IsTuttorialStepPassed(index);
}
}  // namespace

void TuttorialStepTrigger::OnFirstActivated() {
  // Kept until destruction, unlike the OnStepSwitch entry, because a hidden trigger must still
  // hear the chain reach its number.
  OnCurrentStepChange.Add(this, &TuttorialStepTrigger::CurrentStepChanged);
  if (IsPassed(index)) {
    engine::Log::Debug("switchIndex" + std::to_string(index));
    NextStep();
    Object().Hide();
  }
  if (index != currentStep && !isNotFollowStep) Object().Hide();
}

void TuttorialStepTrigger::OnShown() { OnStepSwitch.Add(this, &TuttorialStepTrigger::StepPassIndex); }

void TuttorialStepTrigger::OnHidden() { OnStepSwitch.Remove(this, &TuttorialStepTrigger::StepPassIndex); }

void TuttorialStepTrigger::OnDestroyed() {
  OnCurrentStepChange.Remove(this, &TuttorialStepTrigger::CurrentStepChanged);
}

void TuttorialStepTrigger::NextStep() {
  if (index != currentStep) return;
  stepSwitch.Invoke();
  Object().Hide();
  // Set before the event, so listeners compare against the new number. With steps 0 and 1 stored,
  // trigger 0 raises 1 and trigger 1 moves on to 2, either from this event or, if not yet
  // activated, at its own activation.
  currentStep = index + 1;
  OnCurrentStepChange.Raise(currentStep);
}

void TuttorialStepTrigger::StepPass() {
  // A step may be passed out of turn: passing 5 while currentStep is 3 stores 5 and leaves the
  // chain at 3, and 5 is skipped once reached.
  if (!IsPassed(index)) {
    analyticsEvent.Invoke();
    if (SaveSystem::Instance != nullptr) SaveSystem::Instance->TuttorialStepPass(index);
    OnStepSwitch.Raise(index);
  }
  NextStep();
}

void TuttorialStepTrigger::CurrentStepPass() {
  if (index == currentStep) StepPass();
}

void TuttorialStepTrigger::StepPassIndex(int passedIndex) {
  if (!Object().IsActiveInScene() || passedIndex != index) return;
  Object().Hide();
  stepSwitch.Invoke();
}

void TuttorialStepTrigger::CurrentStepChanged(int step) {
  if (step == index && IsPassed(index)) NextStep();
}

void TuttorialStepTrigger::Describe(engine::TypeBuilder<TuttorialStepTrigger>& type) {
  type.Field("analyticsEvent", &TuttorialStepTrigger::analyticsEvent)
      .Field("stepSwitch", &TuttorialStepTrigger::stepSwitch)
      .Field("index", &TuttorialStepTrigger::index, engine::Bounds{0, 1000})
      .Field("isNotFollowStep", &TuttorialStepTrigger::isNotFollowStep)
      .Operation("NextStep", &TuttorialStepTrigger::NextStep)
      .Operation("StepPass", &TuttorialStepTrigger::StepPass)
      .Operation("CurrentStepPass", &TuttorialStepTrigger::CurrentStepPass);
}

}  // namespace game
