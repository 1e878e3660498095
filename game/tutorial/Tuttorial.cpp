#include "game/tutorial/Tuttorial.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"

namespace game {

void Tuttorial::StepSwitch(int) {
  ++currentStep;
  // With three lists, the third switch brings currentStep from 2 to 3 and ends the guide; with
  // none, the first switch does.
  if (currentStep >= static_cast<int>(tuttorialSteps.size())) TuttorialEnd();
}

void Tuttorial::TuttorialEnd() {
  engine::Log::Debug("endTuttor");
  IsGoing = false;
}

void Tuttorial::Describe(engine::TypeBuilder<Tuttorial>& type) {
  type.Field("tuttorialSteps", &Tuttorial::tuttorialSteps)
      .Field("currentStep", &Tuttorial::currentStep, engine::Bounds{0, 1000})
      .Operation("StepSwitch", &Tuttorial::StepSwitch)
      .Operation("TuttorialEnd", &Tuttorial::TuttorialEnd);
}

}  // namespace game
