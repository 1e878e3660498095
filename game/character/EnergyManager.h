#pragma once

#include <string_view>

#include "engine/core/ActionList.h"
#include "engine/core/Handle.h"
#include "engine/core/SingleInstance.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/StoreKeys.h"

namespace game {

// The cat's energy: spent by every gathering hit, restored only by food, kept across restarts.
class EnergyManager : public engine::SingleInstance<EnergyManager> {
 public:
  // The store key of the current energy.
  static constexpr std::string_view kPref = store_keys::kEnergy;

  // The most energy the cat can have; above 0. Default 100.
  int maxEnergy = 100;
  // Filled to current / max.
  engine::Handle<engine::UiImage> bar;
  // Shows "current/max".
  engine::Handle<engine::UiText> energyText;
  // Invoked on every refused test, so the bar can draw the eye to food.
  engine::ActionList onLowEnergy;
  // Between 0 and maxEnergy: a stored value outside (a lowered maximum, a damaged save) is read
  // clamped, and the operations below saturate.
  int currentEnergy = 0;

  int RestoredEnergy() const { return maxEnergy - currentEnergy; }
  bool CanTakeEnergy(int amount);
  void TakeEnergy(int amount);
  void AddEnergy(int amount);

  static void Describe(engine::TypeBuilder<EnergyManager>& type);

 protected:
  // Reads the stored energy; the first launch starts full and writes it at once. A stored value
  // stays as it is in the store until the energy changes.
  void OnFirstActivated() override;

 private:
  // Shows the energy and stores it.
  void UpdateDisplay();
  void Show();
  void SetEnergy(long long energy);
};

}  // namespace game
