#include "game/items/ItemTypes.h"

#include "game/items/FoodData.h"
#include "game/items/ItemContainer.h"
#include "game/items/ItemData.h"
#include "game/items/SaveSystem.h"
#include "game/items/TimerController.h"
#include "game/items/ToolData.h"

namespace game {

void RegisterItemTypes(engine::TypeRegistry& registry) {
  registry.AddAsset<ItemData>("ItemData");
  registry.AddAsset<FoodData>("FoodData");
  registry.AddAsset<ToolData>("ToolData");
  registry.AddComponent<ItemContainer>("ItemContainer");
  registry.AddComponent<SaveSystem>("SaveSystem");
  registry.AddComponent<TimerController>("TimerController");
}

}  // namespace game
