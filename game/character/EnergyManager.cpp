/*
 * Holds the energy value, limits every change to it, and keeps the bar, text and stored value in
 * step. TakeEnergy and AddEnergy go through SetEnergy, which draws and stores the result.
 * CanTakeEnergy only tests, so a caller asks first and then takes.
 */
#include "game/character/EnergyManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/PrefsStore.h"
#include "game/items/StoredValues.h"

namespace game {

void EnergyManager::OnFirstActivated() {
  if (maxEnergy <= 0)
    engine::Log::Error("energy on '" + Object().Path() + "' has a maximum of " + std::to_string(maxEnergy) +
                       "; it must be above 0");
  const std::optional<int> stored = StoredValues(GetScene().Prefs()).Energy(kPref, maxEnergy);
  currentEnergy = stored.value_or(std::max(0, maxEnergy));
  // When the key exists the value is drawn but not written back; otherwise the starting value is
  // stored at once.
  if (GetScene().Prefs().HasKey(kPref))
    Show();
  else
    UpdateDisplay();
}

bool EnergyManager::CanTakeEnergy(int amount) {
  // Widened so that the subtraction cannot overflow. With 5 left, an amount of 5 passes and 6 is
  // refused.
  if (static_cast<long long>(currentEnergy) - amount >= 0) return true;
  onLowEnergy.Invoke();
  return false;
}

void EnergyManager::TakeEnergy(int amount) { SetEnergy(static_cast<long long>(currentEnergy) - amount); }

void EnergyManager::AddEnergy(int amount) { SetEnergy(static_cast<long long>(currentEnergy) + amount); }

void EnergyManager::SetEnergy(long long energy) {
  // The clamp comes before the narrowing to int: with a maximum of 100, 95 plus 20 gives 100, and
  // 5 minus 8 gives 0.
  currentEnergy = static_cast<int>(std::clamp<long long>(energy, 0, std::max(0, maxEnergy)));
  UpdateDisplay();
}

void EnergyManager::Show() {
  if (energyText) energyText->SetText(std::to_string(currentEnergy) + "/" + std::to_string(maxEnergy));
  if (bar && maxEnergy > 0)
    bar->SetFillAmount(static_cast<float>(currentEnergy) / static_cast<float>(maxEnergy));
}

void EnergyManager::UpdateDisplay() {
  Show();
  GetScene().Prefs().SetInt(kPref, currentEnergy);
}

void EnergyManager::Describe(engine::TypeBuilder<EnergyManager>& type) {
  type.Field("maxEnergy", &EnergyManager::maxEnergy, engine::Bounds{1, 100000})
      .Field("bar", &EnergyManager::bar)
      .Field("energyText", &EnergyManager::energyText)
      .Field("onLowEnergy", &EnergyManager::onLowEnergy)
      .Operation("AddEnergy", &EnergyManager::AddEnergy)
      .Operation("TakeEnergy", &EnergyManager::TakeEnergy);
}

}  // namespace game
