#include "game/ContentRules.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/ActionList.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"
#include "game/StoreKeys.h"
#include "game/craft/Bench.h"
#include "game/craft/GardenGrow.h"
#include "game/craft/Recipe.h"
#include "game/craft/RecipeCrafter.h"
#include "game/craft/Shop.h"
#include "game/food/EnergyPanel.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestSpawn.h"
#include "game/house/House.h"
#include "game/house/HousePanel.h"
#include "game/items/ItemContainer.h"
#include "game/items/ItemData.h"
#include "game/items/SaveSystem.h"
#include "game/rewards/RewardController.h"
#include "game/rewards/TokenBanner.h"
#include "game/settings/LocalSwitcher.h"
#include "game/settings/LocaleSwitchButton.h"
#include "game/skins/SkinBuyButton.h"
#include "game/skins/SkinChooseButton.h"
#include "game/skins/SkinController.h"
#include "game/tasks/Task.h"
#include "game/tasks/TaskPanel.h"
#include "game/ui/StoragePanel.h"
#include "game/ui/UIWindowBehaviour.h"
#include "game/world/IslandOpen.h"

namespace game {
namespace {

// Where a rule's fault about a scene object sits: its file, its path and the field.
engine::DataLocation PlaceOf(const engine::Content& content, const engine::SceneObject& object,
                             std::string field) {
  const std::string path = object.Path();
  return {content.SceneFileOf(path), path, std::move(field)};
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
      if (key == store_keys::kFoodTray)
        faults.push_back({where, "key \"" + key + "\" is kept for the energy panel's tray"});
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

// A guest's name is the key of its accepted mark: it must be one of its own, or accepting the
// guest would overwrite some other state, or another guest's mark would count for it.
void CheckGuests(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults) {
  std::set<std::string> containerKeys;
  scene.Walk([&](engine::SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
      if (const auto* container = dynamic_cast<const ItemContainer*>(&object.ComponentAt(i)))
        for (const std::string& key : store_keys::ContainerKeys(container->Pref())) containerKeys.insert(key);
  });
  std::map<std::string, std::string> spawnByGuest;
  scene.Walk([&](engine::SceneObject& object) {
    const auto* spawn = object.Get<GuestSpawn>();
    if (spawn == nullptr) return;
    if (spawn->guestSpawnTime < Guest::kLeaveSeconds)
      faults.push_back({PlaceOf(content, object, "GuestSpawn.guestSpawnTime"),
                        "a wait shorter than a guest's leave (" + std::to_string(Guest::kLeaveSeconds) +
                            " s) brings the next guest while the last still stands at the pier"});
    const engine::DataLocation where = PlaceOf(content, object, "GuestSpawn.guests");
    for (const engine::Template& guest : spawn->guests) {
      const std::string& name = guest.Name();
      if (name.empty() || name != store_keys::GuestAccepted(name)) {
        faults.push_back(
            {where, "guest \"" + name + "\" cannot be a key: a guest's name is its accepted mark"});
        continue;
      }
      if (store_keys::IsGameKey(name) || containerKeys.contains(name))
        faults.push_back(
            {where, "guest \"" + name + "\" collides with a key the game keeps other state under"});
      auto [it, fresh] = spawnByGuest.emplace(name, object.Path());
      if (!fresh) faults.push_back({where, "guest \"" + name + "\" is also a guest of " + it->second});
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

// A task asks for and pays whole units that fit one stack, so the bag can hold what it asks for
// and take what it pays; each board has tasks and a place to show them, and every task is given by
// a board.
void CheckTasks(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults) {
  for (const Task* task : content.AssetsOf<Task>()) {
    const struct {
      const char* field;
      const InventoryItem& entry;
    } sides[] = {{"neededItem", task->neededItem}, {"reward", task->reward}};
    for (const auto& side : sides) {
      const engine::DataLocation where{task->file, task->id, side.field};
      if (side.entry.ItemData == nullptr || side.entry.Count <= 0) {
        faults.push_back({where, "a task needs an item and a count above 0"});
        continue;
      }
      const int most = side.entry.ItemData->maxStack;
      if (most >= 1 && side.entry.Count > most)
        faults.push_back({where, std::to_string(side.entry.Count) + " of " + Name(side.entry.ItemData) +
                                     " is more than one stack of it (" + std::to_string(most) + ")"});
    }
  }
  std::set<const Task*> given;
  scene.Walk([&](engine::SceneObject& object) {
    const auto* board = object.Get<TaskPanel>();
    if (board == nullptr) return;
    const auto fault = [&](const std::string& field, std::string text) {
      faults.push_back({PlaceOf(content, object, "TaskPanel." + field), std::move(text)});
    };
    if (board->tasks.empty()) fault("tasks", "the requests board needs at least one task");
    given.insert(board->tasks.begin(), board->tasks.end());
    if (!board->itemUITemplate.IsSet() || !board->itemUITransform)
      fault("itemUITemplate", "the board needs a view template and a parent to show the asked item in");
  });
  for (const Task* task : content.AssetsOf<Task>())
    if (!given.contains(task))
      faults.push_back({{task->file, task->id, ""}, "no requests board gives this task"});
}

// Two islands on one number would share one open mark; a price of nothing opens an island for free.
void CheckIslands(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults) {
  std::map<int, std::string> byIndex;
  scene.Walk([&](engine::SceneObject& object) {
    const auto* island = object.Get<IslandOpen>();
    if (island == nullptr) return;
    const auto [first, fresh] = byIndex.emplace(island->islandIndex, object.Path());
    if (!fresh)
      faults.push_back({PlaceOf(content, object, "IslandOpen.islandIndex"),
                        "island number " + std::to_string(island->islandIndex) + " is taken by '" +
                            first->second + "'; each island needs its own"});
    if (island->costItem.ItemData == nullptr || island->costItem.Count <= 0)
      faults.push_back({PlaceOf(content, object, "IslandOpen.costItem"),
                        "an island's price needs an item and a count above 0"});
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
// work, not another bench's or some other reward; and the offer banner must both wait and stay up
// for some time, or it would flicker every frame.
void CheckRewards(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults) {
  const RewardController* controller = scene.FindFirstActive<RewardController>();
  scene.Walk([&](engine::SceneObject& object) {
    if (const auto* rewards = object.Get<RewardController>(); rewards != nullptr && rewards->rewards.empty())
      faults.push_back({PlaceOf(content, object, "RewardController.rewards"),
                        "the list needs at least entry 0, the item reward"});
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

// One look and one hook per level, from 0 to the highest, in the window and on every house in
// the world; every level costs one kind of item.
void CheckHouseLevels(const engine::Scene& scene, const HousePanel& panel, const std::string& window,
                      engine::LoadErrors& faults) {
  const auto fault = [&](const std::string& where, const std::string& field, std::string text) {
    faults.push_back({{"", where, field}, std::move(text)});
  };
  const std::size_t levels = panel.costs.size() + 1;
  for (std::size_t level = 0; level < panel.costs.size(); ++level) {
    const InventoryItem& cost = panel.costs[level];
    if (cost.ItemData == nullptr || cost.Count < 1)
      fault(window, "HousePanel.costs[" + std::to_string(level) + "]",
            "a level needs an item and a count of at least 1");
  }
  const auto count = [&](const std::string& where, const std::string& field, std::size_t size) {
    if (size != levels)
      fault(where, field,
            std::to_string(size) + " entries, but the house has " + std::to_string(levels) +
                " levels (costs + 1)");
  };
  count(window, "HousePanel.houseSprites", panel.houseSprites.size());
  count(window, "HousePanel.onHouseUpgrade", panel.onHouseUpgrade.size());
  scene.Walk([&](engine::SceneObject& object) {
    if (const auto* house = object.Get<House>())
      count(object.Path(), "House.houseSprites", house->houseSprites.size());
  });
}

// Every outfit button names an outfit that has a look; the start outfit is 0, which an absent
// choice reads as, and it is never sold.
void CheckSkinButtons(const engine::Scene& scene, engine::SceneObject& copy, const std::string& window,
                      engine::LoadErrors& faults) {
  std::optional<std::size_t> looks;
  scene.Walk([&](engine::SceneObject& object) {
    if (const auto* skins = object.Get<SkinController>()) looks = skins->animator.size();
  });
  const auto walk = [&](auto& self, engine::SceneObject& object) -> void {
    const auto fault = [&](const std::string& field, std::string text) {
      faults.push_back({{"", window + object.Path().substr(copy.Path().size()), field}, std::move(text)});
    };
    const auto index = [&](const std::string& type, int skin) {
      if (!looks || skin < 0 || static_cast<std::size_t>(skin) >= *looks)
        fault(type + ".skinIndex", "outfit " + std::to_string(skin) + " has no look on the SkinController");
    };
    if (const auto* choose = object.Get<SkinChooseButton>()) {
      index("SkinChooseButton", choose->skinIndex);
      if (choose->isStartSkin && choose->skinIndex != 0)
        fault("SkinChooseButton.isStartSkin",
              "the start outfit must be outfit 0, which a first launch wears");
    }
    if (const auto* buy = object.Get<SkinBuyButton>()) {
      index("SkinBuyButton", buy->skinIndex);
      if (buy->skinIndex == 0) fault("SkinBuyButton.skinIndex", "the start outfit is never sold");
      if (buy->cost.ItemData == nullptr || buy->cost.Count < 1)
        fault("SkinBuyButton.cost", "an outfit needs a price: an item and a count of at least 1");
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) self(self, object.Child(i));
  };
  walk(walk, copy);
}

// Each outfit's look plays the walk and the idle the cat's animation driver asks for.
void CheckSkinLooks(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults) {
  scene.Walk([&](engine::SceneObject& object) {
    const auto* skins = object.Get<SkinController>();
    if (skins == nullptr) return;
    for (std::size_t k = 0; k < skins->animator.size(); ++k) {
      const engine::AnimationPlayer* player = skins->animator[k].Get();
      const std::string field = "SkinController.animator[" + std::to_string(k) + "]";
      if (player == nullptr) {
        faults.push_back({PlaceOf(content, object, field), "every outfit needs its animation player"});
        continue;
      }
      for (const char* state : {"Walk", "Idle"}) {
        const bool has = std::any_of(player->states.begin(), player->states.end(),
                                     [&](const engine::AnimationState& s) { return s.name == state; });
        if (!has)
          faults.push_back({PlaceOf(content, object, field), std::string("has no state \"") + state + "\""});
      }
    }
  });
}

// Calls `visit` with a copy of each window the scene opens, built in a scratch scene, and its name.
// The scratch scene runs on null backends and a store of its own, so the windows' hooks reach
// neither the player's save nor the machine's sound and analytics.
template <class Visit>
void ForEachWindow(const engine::Scene& scene, Visit visit) {
  std::set<std::string> seen;
  engine::Platform scratchPlatform;
  engine::MemoryPrefsStore scratchStore;
  engine::Scene scratch(scratchPlatform, scratchStore);
  scene.Walk([&](engine::SceneObject& object) {
    const auto* opener = object.Get<UIWindowBehaviour>();
    if (opener == nullptr || !opener->windowTemplate.IsSet()) return;
    const std::string& name = opener->windowTemplate.Name();
    if (!seen.insert(name).second) return;
    // A window may act on the scene (the house window's hooks do), and those references find
    // nothing in the scratch scene; the loader has already checked them against the real one.
    const engine::Log::Capture outerReferences;
    if (engine::SceneObject* copy = opener->windowTemplate.Instantiate(scratch.CreateObject("Canvas")))
      visit(*copy, name);
  });
}

// The storage, the house, the outfits and the energy panel are windows.
void CheckStorage(const engine::Scene& scene, engine::LoadErrors& faults) {
  ForEachWindow(scene, [&](engine::SceneObject& copy, const std::string& name) {
    if (const StoragePanel* storage = copy.Get<StoragePanel>()) CheckStorageLevels(*storage, name, faults);
    if (const HousePanel* house = copy.Get<HousePanel>()) CheckHouseLevels(scene, *house, name, faults);
    CheckSkinButtons(scene, copy, name, faults);
    if (const EnergyPanel* energyPanel = copy.GetInChildren<EnergyPanel>())
      CheckEnergyPanel(*energyPanel, name, faults);
  });
}

// Every language button of a window picks a language of the switcher's row: one past it would
// only write an error line when tapped.
void CheckLanguageButtons(const engine::Scene& scene, engine::LoadErrors& faults) {
  const LocalSwitcher* switcher = nullptr;
  scene.Walk([&](engine::SceneObject& object) {
    if (!switcher) switcher = object.Get<LocalSwitcher>();
  });
  const std::size_t languages = switcher ? switcher->locales.size() : 0;
  const std::string offered = switcher ? switcher->Object().Path() + " offers " + std::to_string(languages) +
                                             " in LocalSwitcher.locales"
                                       : std::string("the scene has no LocalSwitcher");
  ForEachWindow(scene, [&](engine::SceneObject& window, const std::string& name) {
    const auto check = [&](const auto& self, const engine::SceneObject& object,
                           const std::string& path) -> void {
      if (const auto* button = object.Get<LocaleSwitchButton>();
          button && static_cast<std::size_t>(button->index) >= languages)
        faults.push_back({{"", path, "LocaleSwitchButton.index"},
                          "language " + std::to_string(button->index) + ", but " + offered});
      for (std::size_t i = 0; i < object.ChildCount(); ++i)
        self(self, object.Child(i), path + "/" + object.Child(i).Name());
    };
    check(check, window, name);
  });
}

}  // namespace

engine::LoadErrors CheckContentRules(const engine::Content& content, const engine::Scene& scene) {
  engine::LoadErrors faults;
  CheckItems(content, scene, faults);
  CheckContainerKeys(content, scene, faults);
  CheckGuests(content, scene, faults);
  CheckRecipes(content, faults);
  CheckBenches(content, scene, faults);
  CheckGardens(content, scene, faults);
  CheckShops(content, scene, faults);
  CheckTasks(content, scene, faults);
  CheckIslands(content, scene, faults);
  CheckRewards(content, scene, faults);
  CheckStorage(scene, faults);
  CheckLanguageButtons(scene, faults);
  CheckSkinLooks(content, scene, faults);
  return faults;
}

}  // namespace game
