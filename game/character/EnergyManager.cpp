#include "game/character/EnergyManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/PrefsStore.h"

namespace game {

void EnergyManager::OnFirstActivated() {
  if (maxEnergy <= 0)
    engine::Log::Error("energy on '" + Object().Path() + "' has a maximum of " + std::to_string(maxEnergy) +
                       "; it must be above 0");
  engine::PrefsStore& store = GetScene().Prefs();
  currentEnergy = store.HasKey(kPref) ? store.GetInt(kPref) : maxEnergy;
  UpdateDisplay();
}

bool EnergyManager::CanTakeEnergy(int amount) {
  if (currentEnergy - amount >= 0) return true;
  onLowEnergy.Invoke();
  return false;
}

void EnergyManager::TakeEnergy(int amount) {
  currentEnergy = std::max(0, currentEnergy - amount);
  UpdateDisplay();
}

void EnergyManager::AddEnergy(int amount) {
  currentEnergy = std::min(maxEnergy, currentEnergy + amount);
  UpdateDisplay();
}

void EnergyManager::UpdateDisplay() {
  if (energyText) energyText->SetText(std::to_string(currentEnergy) + "/" + std::to_string(maxEnergy));
  if (bar && maxEnergy > 0)
    bar->SetFillAmount(static_cast<float>(currentEnergy) / static_cast<float>(maxEnergy));
  GetScene().Prefs().SetInt(kPref, currentEnergy);
}

void EnergyManager::Describe(engine::TypeBuilder<EnergyManager>& type) {
  type.Field("maxEnergy", &EnergyManager::maxEnergy)
      .Field("bar", &EnergyManager::bar)
      .Field("energyText", &EnergyManager::energyText)
      .Field("onLowEnergy", &EnergyManager::onLowEnergy)
      .Operation("AddEnergy", &EnergyManager::AddEnergy)
      .Operation("TakeEnergy", &EnergyManager::TakeEnergy);
}

}  // namespace game
