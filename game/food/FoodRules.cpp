#include "game/food/FoodRules.h"

#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "game/StoreKeys.h"
#include "game/food/EnergyPanel.h"
#include "game/items/ItemContainer.h"

namespace game {
namespace {

bool HasDescendantNamed(const engine::SceneObject& object, std::string_view name) {
  for (std::size_t i = 0; i < object.ChildCount(); ++i)
    if (object.Child(i).Name() == name || HasDescendantNamed(object.Child(i), name)) return true;
  return false;
}

// The tray is saved under its own key, so that food on it survives a kill, and it sits on the
// panel's object ahead of the panel, so that it has read its stacks when the panel gives them back
// to the bag. The eat button keeps its name, by which the food tutorial finds it.
void CheckEnergyPanel(const EnergyPanel& energyPanel, const std::string& window, engine::LoadErrors& faults) {
  const auto fault = [&](std::string text) {
    faults.push_back({{"", window, "EnergyPanel.foodItems"}, std::move(text)});
  };
  const ItemContainer* tray = energyPanel.FoodItems();
  if (tray == nullptr) return fault("the energy panel needs its tray");
  if (!tray->isSaved || tray->Pref() != store_keys::kFoodTray)
    fault("the tray must be saved under the key \"" + std::string(store_keys::kFoodTray) +
          "\", or food on it is lost at a kill");
  const engine::SceneObject& object = energyPanel.Object();
  std::size_t trayAt = object.ComponentCount();
  std::size_t panelAt = 0;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    if (&object.ComponentAt(i) == tray) trayAt = i;
    if (&object.ComponentAt(i) == &energyPanel) panelAt = i;
  }
  if (trayAt > panelAt) fault("the tray must be a container on the panel's own object, ahead of the panel");
  if (!HasDescendantNamed(object, "EatButton"))
    faults.push_back({{"", window, ""}, "the energy panel needs its eat button, named \"EatButton\""});
}

}  // namespace

void CheckFoodWindow(const engine::Scene&, engine::SceneObject& window, const std::string& name,
                     engine::LoadErrors& faults) {
  if (const EnergyPanel* energyPanel = window.GetInChildren<EnergyPanel>())
    CheckEnergyPanel(*energyPanel, name, faults);
}

}  // namespace game
