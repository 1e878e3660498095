#include "game/house/HouseTypes.h"

#include "game/house/BagExpander.h"
#include "game/house/House.h"
#include "game/house/HousePanel.h"

namespace game {

void RegisterHouseTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<House>("House");
  registry.AddComponent<HousePanel>("HousePanel");
  registry.AddComponent<BagExpander>("BagExpander");
}

}  // namespace game
