#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneStatic.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// One numbered step of the first-play chain: as a rule a pointer or a hint showing what to tap
// next. Exactly one number is current; passing it hides its triggers and the step's switch shows
// the next number's objects. Passed numbers are kept in the save, so a later launch runs through
// them to the first step not yet passed.
class TuttorialStepTrigger : public engine::Component {
 public:
  // Runs once, the first time the step is passed.
  engine::ActionList analyticsEvent;
  // Runs when this step hands on; it may run twice, so it only shows and hides.
  engine::ActionList stepSwitch;
  // Several triggers may carry one number (a pointer in a window and one in the world).
  int index = 0;
  // Keeps the object shown at start though its number is not current.
  bool isNotFollowStep = false;

  // The number expected next; 0 when a scene starts, never saved.
  static inline engine::SceneStatic<int> currentStep{0};
  // A step was passed for the first time.
  static inline engine::SceneEvent<int> OnStepSwitch;

  // Hands on from this step if it is the current one.
  void NextStep();
  // Marks the step passed and hands on.
  void StepPass();
  // Passes the step only while it is the current one: for an action that also happens in earlier
  // steps (handing a request over) and would otherwise mark this step passed before its time.
  void CurrentStepPass();
  // Another trigger of this number was passed: this one hides and runs its switch too.
  void StepPassIndex(int passedIndex);

  static void Describe(engine::TypeBuilder<TuttorialStepTrigger>& type);

 protected:
  void OnFirstActivated() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;

 private:
  // The current number moved on. A step already passed when its number comes up hands on at
  // once: at a relaunch, whatever order the scene activates the triggers in, and in play, where
  // the step's action may have been done early and cannot always be done again (an island
  // already bought). Hidden triggers listen too, since a passed step hides itself.
  static inline engine::SceneEvent<int> OnCurrentStepChange;
  void CurrentStepChanged(int step);
};

}  // namespace game
