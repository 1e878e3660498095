#include "game/food/FoodTypes.h"

#include "game/food/EnergyPanel.h"
#include "game/food/EnergyPanelBounceAnimation.h"
#include "game/food/EnergyPanelOpen.h"
#include "game/food/FoodChooseButton.h"

namespace game {

void RegisterFoodTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<FoodChooseButton>("FoodChooseButton");
  registry.AddComponent<EnergyPanel>("EnergyPanel");
  registry.AddComponent<EnergyPanelOpen>("EnergyPanelOpen");
  registry.AddComponent<EnergyPanelBounceAnimation>("EnergyPanelBounceAnimation");
}

}  // namespace game
