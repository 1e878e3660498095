#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace game {

// The cat's energy: spent by every gathering hit, restored only by food, kept across restarts.
class EnergyManager : public engine::Component {
 public:
  // Set on creation; the last one created wins.
  static inline EnergyManager* Instance = nullptr;
  // The store key of the current energy.
  static constexpr const char* kPref = "energy";

  // The most energy the cat can have; above 0. Default 100.
  int maxEnergy = 100;
  // Filled to current / max.
  engine::Handle<engine::UiImage> bar;
  // Shows "current/max".
  engine::Handle<engine::UiText> energyText;
  // Invoked on every refused test, so the bar can draw the eye to food.
  engine::ActionList onLowEnergy;
  // Between 0 and maxEnergy through the operations below; a stored value above a lowered
  // maximum stays until AddEnergy caps it.
  int currentEnergy = 0;

  int RestoredEnergy() const { return maxEnergy - currentEnergy; }
  bool CanTakeEnergy(int amount);
  void TakeEnergy(int amount);
  void AddEnergy(int amount);

  static void Describe(engine::TypeBuilder<EnergyManager>& type);

 protected:
  void OnCreated() override { Instance = this; }
  // Reads the stored energy; the first launch starts full.
  void OnFirstActivated() override;
  void OnDestroyed() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  void UpdateDisplay();
};

}  // namespace game
