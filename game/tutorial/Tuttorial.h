#pragma once

#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/SceneStatic.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// Counts the chain's step switches and ends the first-play guide after the last one.
class Tuttorial : public engine::Component {
 public:
  // Only its length counts: how many switches end the guide. The lists never run.
  std::vector<engine::ActionList> tuttorialSteps;
  // Switches seen by this component, apart from the chain's own current number.
  int currentStep = 0;

  // From the guide's first activation until its end.
  static inline engine::SceneStatic<bool> IsGoing{false};

  // The argument is the passed step's number; only the count matters.
  void StepSwitch(int index);
  void TuttorialEnd();

  static void Describe(engine::TypeBuilder<Tuttorial>& type);

 protected:
  void OnFirstActivated() override { IsGoing = true; }
};

}  // namespace game
