#include "game/craft/CraftTypes.h"

#include "game/craft/Bench.h"
#include "game/craft/CraftBuildingPanel.h"
#include "game/craft/CraftItemButton.h"
#include "game/craft/CraftOnDropItem.h"
#include "game/craft/CraftPanel.h"
#include "game/craft/CraftSlotChangeTrigger.h"
#include "game/craft/GardenGrow.h"
#include "game/craft/Recipe.h"
#include "game/craft/RecipeCrafter.h"
#include "game/craft/RecipeUI.h"
#include "game/craft/Shop.h"

namespace game {

void RegisterCraftTypes(engine::TypeRegistry& registry) {
  registry.AddAsset<Recipe>("Recipe");
  registry.AddComponent<RecipeCrafter>("RecipeCrafter");
  registry.AddComponent<Bench>("Bench");
  registry.AddComponent<RecipeUI>("RecipeUI");
  registry.AddComponent<CraftItemButton>("CraftItemButton");
  registry.AddComponent<CraftOnDropItem>("CraftOnDropItem");
  registry.AddComponent<CraftBuildingPanel>("CraftBuildingPanel");
  registry.AddComponent<CraftSlotChangeTrigger>("CraftSlotChangeTrigger");
  registry.AddComponent<CraftPanel>("CraftPanel");
  registry.AddComponent<GardenGrow>("GardenGrow");
  registry.AddComponent<Shop>("Shop");
}

}  // namespace game
