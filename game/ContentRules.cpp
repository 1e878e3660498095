#include "game/ContentRules.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"
#include "game/StoreKeys.h"
#include "game/craft/Bench.h"
#include "game/craft/GardenGrow.h"
#include "game/craft/Recipe.h"
#include "game/craft/RecipeCrafter.h"
#include "game/craft/Shop.h"
#include "game/items/ItemContainer.h"
#include "game/items/ItemData.h"
#include "game/items/SaveSystem.h"
#include "game/rewards/RewardController.h"
#include "game/rewards/TokenBanner.h"
#include "game/ui/StoragePanel.h"
#include "game/ui/UIWindowBehaviour.h"

namespace game {
namespace {

// Where a rule's fault about a scene object sits: its file, its path and the field.
engine::DataLocation PlaceOf(const engine::Content& content, const engine::SceneObject& object,
                             std::string field) {
  const std::string path = object.Path();
  return {content.SceneFileOf(path.substr(0, path.find('/'))), path, std::move(field)};
}

void CheckItems(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults) {
  std::map<std::string, std::string> idByName;
  for (const ItemData* item : content.AssetsOf<ItemData>()) {
    const engine::DataLocation where{item->file, item->id, "Name"};
    if (item->Name.empty()) faults.push_back({where, "an item needs a Name"});
    if (item->Name.find(',') != std::string::npos)
      faults.push_back(
          {where, "item name \"" + item->Name + "\" contains a comma, which saved lists cannot hold"});
    auto [it, fresh] = idByName.emplace(item->Name, item->id);
    if (!fresh)
      faults.push_back(
          {where, "item name \"" + item->Name + "\" is also the name of asset \"" + it->second + "\""});
  }
  const SaveSystem* saveSystem = nullptr;
  scene.Walk([&](engine::SceneObject& object) {
    if (!saveSystem) saveSystem = object.Get<SaveSystem>();
  });
  if (saveSystem == nullptr) {
    faults.push_back({{}, "the scene has no SaveSystem"});
    return;
  }
  for (const ItemData* item : content.AssetsOf<ItemData>())
    if (std::find(saveSystem->allItems.begin(), saveSystem->allItems.end(), item) ==
        saveSystem->allItems.end())
      faults.push_back({PlaceOf(content, saveSystem->Object(), "SaveSystem.allItems"),
                        "item \"" + item->Name + "\" is missing, so saved stacks of it would be lost"});
}

void CheckContainerKeys(const engine::Content& content, const engine::Scene& scene,
                        engine::LoadErrors& faults) {
  std::map<std::string, std::string> ownerByKey;
  scene.Walk([&](engine::SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
      const auto* container = dynamic_cast<const ItemContainer*>(&object.ComponentAt(i));
      if (container == nullptr) continue;
      const engine::DataLocation where = PlaceOf(content, object, "pref");
      const std::string& key = container->Pref();
      if (key.empty()) {
        if (container->isSaved) faults.push_back({where, "a saved container needs a key"});
        continue;
      }
      for (const std::string& derived : store_keys::ContainerKeys(key)) {
        if (store_keys::IsGameKey(derived))
          faults.push_back(
              {where, "key \"" + derived + "\" collides with a key the game uses for its own state"});
        auto [it, fresh] = ownerByKey.emplace(derived, object.Path());
        if (!fresh) faults.push_back({where, "key \"" + derived + "\" is also used by " + it->second});
      }
    }
  });
}

std::string Name(const ItemData* item) { return item ? "\"" + item->Name + "\"" : std::string("(unset)"); }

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
          faults.push_back({where, std::to_string(entry.Count) + " of " + Name(entry.ItemData) +
                                       " is more than one stack of it (" + std::to_string(most) +
                                       ") and can never be in a bench"});
        if (products && most % entry.Count != 0)
          faults.push_back({where, std::to_string(entry.Count) + " of " + Name(entry.ItemData) +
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
        fault(crop.recipeField, "recipe \"" + crop.recipe->id + "\" makes " + Name(first) + " first, not " +
                                    Name(crop.crop) + ", so no plant would ever show");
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

// A bench's finish-now reward is an index into the dispatcher's list, and the offer banner must
// both wait and stay up for some time, or it would flicker every frame.
void CheckRewards(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults) {
  const RewardController* controller = scene.FindFirstActive<RewardController>();
  scene.Walk([&](engine::SceneObject& object) {
    if (const auto* rewards = object.Get<RewardController>(); rewards != nullptr && rewards->rewards.empty())
      faults.push_back({PlaceOf(content, object, "RewardController.rewards"),
                        "the list needs at least entry 0, the item reward"});
    if (const auto* bench = object.Get<Bench>();
        bench != nullptr && controller != nullptr &&
        bench->finishNowReward >= static_cast<int>(controller->rewards.size()))
      faults.push_back({PlaceOf(content, object, "Bench.finishNowReward"),
                        "reward " + std::to_string(bench->finishNowReward) + " is not among the " +
                            std::to_string(controller->rewards.size()) + " rewards of the RewardController"});
    if (const auto* banner = object.Get<TokenBanner>();
        banner != nullptr && (banner->seconds <= 0.0f || banner->recharge <= 0.0f))
      faults.push_back({PlaceOf(content, object, "TokenBanner.seconds"),
                        "the banner needs a stay and a recharge above 0 seconds"});
  });
}

// How many cells the storage grid shows inside its fixed size; none when the grid stretches with the
// screen, whose size the check cannot know.
std::optional<int> CellsLaidOut(const engine::SceneObject& panel) {
  const auto* grid = panel.Get<engine::GridLayout>();
  const auto* rect = panel.Get<engine::UiRect>();
  if (grid == nullptr || rect == nullptr || !(rect->anchorMin == rect->anchorMax)) return std::nullopt;
  const auto fitting = [&](float span, float cell, float gap) {
    const float step = cell + gap;
    return step > 0.0f ? std::max(0, static_cast<int>((span - 2.0f * grid->padding + gap) / step)) : 0;
  };
  const int columns =
      std::min(std::max(1, grid->columns), fitting(rect->size.x, grid->cellSize.x, grid->spacing.x));
  return columns * fitting(rect->size.y, grid->cellSize.y, grid->spacing.y);
}

// Every storage level costs one kind of item and adds slots, and the grid still shows every slot
// of the last level.
void CheckStorageLevels(const StoragePanel& storage, const std::string& window, engine::LoadErrors& faults) {
  const auto fault = [&](const std::string& field, std::string text) {
    faults.push_back({{"", window, "StoragePanel." + field}, std::move(text)});
  };
  for (std::size_t level = 0; level < storage.levelsCost.size(); ++level) {
    const InventoryItem& cost = storage.levelsCost[level];
    if (cost.ItemData == nullptr || cost.Count < 1)
      fault("levelsCost[" + std::to_string(level) + "]", "a level needs an item and a count of at least 1");
  }
  if (!storage.levelsCost.empty() && storage.slotsPerLevel < 1)
    return fault("slotsPerLevel", "a bought level must add at least 1 slot");
  if (!storage.panel) return fault("panel", "the storage needs the grid that shows its slots");
  const long long lastLevel = storage.Slots() + static_cast<long long>(storage.levelsCost.size()) *
                                                    std::max(0, storage.slotsPerLevel);
  const std::optional<int> laidOut = CellsLaidOut(*storage.panel);
  if (laidOut && lastLevel > *laidOut)
    fault("slotsPerLevel", std::to_string(lastLevel) + " slots at the last level, but its grid lays out " +
                               std::to_string(*laidOut));
}

// The storage is a window: a copy of each window the scene opens is built in a scratch scene.
void CheckStorage(const engine::Scene& scene, engine::LoadErrors& faults) {
  std::set<std::string> seen;
  engine::Scene scratch;
  scene.Walk([&](engine::SceneObject& object) {
    const auto* opener = object.Get<UIWindowBehaviour>();
    if (opener == nullptr || !opener->windowTemplate.IsSet()) return;
    const std::string& name = opener->windowTemplate.Name();
    if (!seen.insert(name).second) return;
    engine::SceneObject* copy = opener->windowTemplate.Instantiate(scratch.CreateObject("Canvas"));
    if (const StoragePanel* storage = copy != nullptr ? copy->Get<StoragePanel>() : nullptr)
      CheckStorageLevels(*storage, name, faults);
  });
}

}  // namespace

engine::LoadErrors CheckContentRules(const engine::Content& content, const engine::Scene& scene) {
  engine::LoadErrors faults;
  CheckItems(content, scene, faults);
  CheckContainerKeys(content, scene, faults);
  CheckRecipes(content, faults);
  CheckBenches(content, scene, faults);
  CheckGardens(content, scene, faults);
  CheckShops(content, scene, faults);
  CheckRewards(content, scene, faults);
  CheckStorage(scene, faults);
  return faults;
}

}  // namespace game
