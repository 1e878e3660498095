#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/interact/Interactable.h"

namespace game {

// A spawn cap: of a group of interactables only a few are ready or recharging at once, so a
// beach never fills up with driftwood. It starts a random few and, every tick, sets one more
// recharging while fewer than the cap are ready or recharging.
class MaxCountInteractables : public engine::Component {
 public:
  // The group under the cap; hidden members are neither counted nor chosen.
  std::vector<engine::Handle<Interactable>> interactables;
  // The most members ready or recharging at once.
  int maxCount = 0;
  // Seconds of game time between two checks.
  float checkTick = 0.0f;

  // A fresh island: every member is ready once instead of a random few, and the cap lets no
  // more start until fewer than maxCount are left. Before the first spawn it marks that spawn;
  // after it, the members are made ready at once.
  void AllReadyOnce();

  static void Describe(engine::TypeBuilder<MaxCountInteractables>& type);

 protected:
  void OnFirstActivated() override;

 private:
  // Waits a frame so that every member has been through its own first activation.
  engine::Routine StartSpawn();
  engine::Routine Check();
  std::vector<Interactable*> RunningMembers() const;
  void ActivateAll();

  enum class Spawn { Waiting, WaitingAllReady, Done };
  Spawn spawn_ = Spawn::Waiting;
};

}  // namespace game
