#pragma once

#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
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
  static inline bool IsGoing = false;

  // The argument is the passed step's number; only the count matters.
  void StepSwitch(int index);
  void TuttorialEnd();

  static void Describe(engine::TypeBuilder<Tuttorial>& type);

 protected:
  // A scene built again (a relaunch inside one run of the program) starts the chain over from
  // its first number, as a new program would; creation comes before any trigger's activation.
  void OnCreated() override;
  void OnFirstActivated() override { IsGoing = true; }
};

}  // namespace game
