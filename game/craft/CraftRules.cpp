#include "game/craft/CraftRules.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/SceneObject.h"
#include "game/RuleTools.h"
#include "game/craft/Bench.h"
#include "game/craft/GardenGrow.h"
#include "game/craft/Recipe.h"
#include "game/craft/RecipeCrafter.h"
#include "game/craft/Shop.h"
#include "game/items/ItemContainer.h"
#include "game/rewards/RewardController.h"

namespace game {
namespace {

// Every entry names an item and moves at least one unit; an ingredient fits one bench stack and a
// product count divides its maxStack, so a bench fills its output exactly and then stops instead
// of running empty waits.
void CheckRecipes(const engine::Content& content, engine::LoadErrors& faults) {
  for (const Recipe* recipe : content.AssetsOf<Recipe>()) {
    const auto check = [&](const std::vector<InventoryItem>& entries, const std::string& field,
                           bool products) {
      for (std::size_t i = 0; i < entries.size(); ++i) {
        const InventoryItem& entry = entries[i];
        const engine::DataLocation where{recipe->file, recipe->id, field + "[" + std::to_string(i) + "]"};
        if (entry.ItemData == nullptr || entry.Count <= 0) {
          faults.push_back({where, "an entry needs an item and a count above 0"});
          continue;
        }
        const int most = entry.ItemData->maxStack;
        // An item's own maxStack out of range is the loader's fault about the item, named there.
        if (most < 1) continue;
        if (!products && entry.Count > most)
          faults.push_back({where, std::to_string(entry.Count) + " of " + FaultName(entry.ItemData) +
                                       " is more than one stack of it (" + std::to_string(most) +
                                       ") and can never be in a bench"});
        if (products && most % entry.Count != 0)
          faults.push_back({where, std::to_string(entry.Count) + " of " + FaultName(entry.ItemData) +
                                       " does not divide its maxStack " + std::to_string(most) +
                                       ", so the bench would never fill its stack and stop"});
      }
    };
    check(recipe->InputItems, "InputItems", false);
    check(recipe->OutputItems, "OutputItems", true);
  }
}

// The number of different items among the entries of one side of the bench's recipes.
std::size_t KindsOf(const Bench& bench, std::vector<InventoryItem> Recipe::*side) {
  std::set<const ItemData*> kinds;
  for (const Recipe* recipe : bench.recipes)
    if (recipe != nullptr)
      for (const InventoryItem& entry : recipe->*side)
        if (entry.ItemData != nullptr) kinds.insert(entry.ItemData);
  return kinds.size();
}

// Each bench's crafter works on the bench's own saved containers, which have room for every kind
// the bench's recipes use (one input slot more, so that leftovers of another recipe never block
// the chosen one), and every recipe is offered by some bench.
void CheckBenches(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults) {
  std::set<const Recipe*> offered;
  scene.Walk([&](engine::SceneObject& object) {
    const auto* bench = object.Get<Bench>();
    if (bench == nullptr) return;
    const auto fault = [&](const std::string& field, std::string text) {
      faults.push_back({PlaceOf(content, object, "Bench." + field), std::move(text)});
    };
    offered.insert(bench->recipes.begin(), bench->recipes.end());
    if (bench->recipes.empty()) fault("recipes", "a bench needs at least one recipe to offer");
    if (bench->currentRecipe != nullptr &&
        std::find(bench->recipes.begin(), bench->recipes.end(), bench->currentRecipe) == bench->recipes.end())
      fault("currentRecipe", "recipe \"" + bench->currentRecipe->id + "\" is not on the bench's list");
    const RecipeCrafter* crafter = bench->recipeCrafter.Get();
    if (crafter == nullptr) {
      fault("recipeCrafter", "a bench needs its crafter");
    } else if (crafter->inputItemContainer.Get() != bench->inputItems.Get() ||
               crafter->outputItemContainer.Get() != bench->outputItems.Get()) {
      fault("recipeCrafter", "the crafter must take from inputItems and put into outputItems of this bench");
    }
    const struct {
      const char* field;
      const ItemContainer* container;
      std::size_t needed;
    } sides[] = {{"inputItems", bench->inputItems.Get(), KindsOf(*bench, &Recipe::InputItems) + 1},
                 {"outputItems", bench->outputItems.Get(), KindsOf(*bench, &Recipe::OutputItems)}};
    for (const auto& side : sides) {
      if (side.container == nullptr) {
        fault(side.field, "a bench needs this container");
        continue;
      }
      if (!side.container->isSaved)
        fault(side.field, "the container must be saved, or its items are lost at a relaunch");
      if (static_cast<std::size_t>(side.container->Slots()) < side.needed)
        fault(side.field, std::to_string(side.container->Slots()) + " slots, but the bench's recipes need " +
                              std::to_string(side.needed));
    }
  });
  for (const Recipe* recipe : content.AssetsOf<Recipe>())
    if (!offered.contains(recipe))
      faults.push_back({{recipe->file, recipe->id, ""}, "no bench offers this recipe"});
}

// The garden shows the crops its own recipes grow: each display recipe is on the garden's list
// and makes the display's item first, and each crop has a plant to show.
void CheckGardens(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults) {
  scene.Walk([&](engine::SceneObject& object) {
    const auto* grow = object.Get<GardenGrow>();
    if (grow == nullptr) return;
    const auto fault = [&](const std::string& field, std::string text) {
      faults.push_back({PlaceOf(content, object, "GardenGrow." + field), std::move(text)});
    };
    const Bench* garden = grow->garden.Get();
    if (garden == nullptr) return fault("garden", "the display needs its garden bench");
    if (!grow->plantTemplate.IsSet() || !grow->plantsTransform)
      fault("plantTemplate", "the display needs a plant template and a parent for the plants");
    const struct {
      const char* recipeField;
      const Recipe* recipe;
      const ItemData* crop;
      const char* spritesField;
      std::size_t sprites;
    } crops[] = {{"cornRecipe", grow->cornRecipe, grow->corn, "cornSprites", grow->cornSprites.size()},
                 {"grassRecipe", grow->grassRecipe, grow->grass, "grassSprites", grow->grassSprites.size()}};
    for (const auto& crop : crops) {
      if (crop.sprites == 0) fault(crop.spritesField, "a crop needs at least one plant sprite");
      if (crop.recipe == nullptr || crop.crop == nullptr) {
        fault(crop.recipeField, "the display needs the recipe and the item it grows");
        continue;
      }
      if (std::find(garden->recipes.begin(), garden->recipes.end(), crop.recipe) == garden->recipes.end())
        fault(crop.recipeField, "recipe \"" + crop.recipe->id + "\" is not on the garden's list");
      const ItemData* first =
          crop.recipe->OutputItems.empty() ? nullptr : crop.recipe->OutputItems.front().ItemData;
      if (first != crop.crop)
        fault(crop.recipeField, "recipe \"" + crop.recipe->id + "\" makes " + FaultName(first) +
                                    " first, not " + FaultName(crop.crop) + ", so no plant would ever show");
    }
  });
}

// A boost lasts a while and has its bar to show the time left.
void CheckShops(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults) {
  scene.Walk([&](engine::SceneObject& object) {
    const auto* shop = object.Get<Shop>();
    if (shop == nullptr) return;
    if (shop->increaseProductionTime <= 0)
      faults.push_back({PlaceOf(content, object, "Shop.increaseProductionTime"),
                        "a boost needs a length above 0 seconds"});
    if (!shop->barParent || !shop->bar || !shop->timerText)
      faults.push_back({PlaceOf(content, object, "Shop.barParent"),
                        "the boost needs its bar, its fill and its countdown text"});
  });
}

// What a reward's actions call, as a fault names them: "InstaCraft on World/Meadow/Oven".
std::string CallsOf(const engine::ActionList& reward) {
  std::string calls;
  for (const engine::ActionBinding& binding : reward.Bindings()) {
    if (!calls.empty()) calls += ", ";
    calls += binding.operation + " on " + (binding.target ? binding.target->Object().Path() : "(gone)");
  }
  return calls.empty() ? "no operation of a component" : calls;
}

// A bench's finish-now reward is an entry of the dispatcher's list that finishes this very bench's
// work, not another bench's or some other reward.
void CheckFinishNow(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults) {
  const RewardController* controller = scene.FindFirstActive<RewardController>();
  scene.Walk([&](engine::SceneObject& object) {
    if (const auto* bench = object.Get<Bench>();
        bench != nullptr && controller != nullptr && bench->finishNowReward >= 0) {
      const auto index = static_cast<std::size_t>(bench->finishNowReward);
      const std::string reward = "reward " + std::to_string(bench->finishNowReward);
      if (index >= controller->rewards.size()) {
        faults.push_back({PlaceOf(content, object, "Bench.finishNowReward"),
                          reward + " is not among the " + std::to_string(controller->rewards.size()) +
                              " rewards of the RewardController"});
      } else {
        const engine::ActionList& pays = controller->rewards[index];
        const auto& bindings = pays.Bindings();
        const bool finishesThisBench =
            std::any_of(bindings.begin(), bindings.end(), [&](const auto& binding) {
              return binding.target.Get() == bench && binding.operation == "InstaCraft";
            });
        if (!finishesThisBench)
          faults.push_back({PlaceOf(content, object, "Bench.finishNowReward"),
                            reward + " calls " + CallsOf(pays) +
                                ", not InstaCraft on this bench, so Finish now would pay for other work"});
      }
    }
  });
}

}  // namespace

void CheckCraftRules(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults) {
  CheckRecipes(content, faults);
  CheckBenches(content, scene, faults);
  CheckGardens(content, scene, faults);
  CheckShops(content, scene, faults);
  CheckFinishNow(content, scene, faults);
}

}  // namespace game
