#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "app/GameSession.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A copy of the real content folder that a test may spoil.
class ContentCopy {
 public:
  // The random number in the folder's name keeps tests that run at the same time from sharing a
  // copy.
  ContentCopy()
      : dir_(fs::temp_directory_path() / ("tidepaw-check-" + std::to_string(std::random_device{}()))) {
    fs::copy(TIDEPAW_CONTENT_DIR, dir_, fs::copy_options::recursive);
  }
  // Runs as well when an ASSERT leaves the test early, so a failing test still clears its folder.
  // A path taken from Dir() is of no use after this.
  ~ContentCopy() { fs::remove_all(dir_); }

  const fs::path& Dir() const { return dir_; }
  Json Read(const std::string& file) const { return Json::parse(std::ifstream(dir_ / file)); }
  void Write(const std::string& file, const Json& json) const { std::ofstream(dir_ / file) << json.dump(1); }

  // The whole scene as one tree, its includes taken in: each object or template that came from an
  // included file carries that file's name under kFrom, so that WriteScene puts it back there.
  // Objects and templates a test adds stay in the file of the list they were added to.
  Json ReadScene() const {
    Json scene = Read(kIndex);
    for (const char* section : {"objects", "templates"})
      scene[section] = TakeIn(kIndex, scene[section], section);
    return scene;
  }
  void WriteScene(const Json& scene) const {
    Json index = scene;
    for (const char* section : {"objects", "templates"})
      index[section] = PutBack(kIndex, scene[section], section);
    Write(kIndex, index);
  }

 private:
  static constexpr const char* kIndex = "scene/index.json";
  static constexpr const char* kFrom = "@from";

  static std::string Folder(const std::string& file) { return file.substr(0, file.rfind('/') + 1); }

  Json TakeIn(const std::string& file, const Json& list, const char* section) const {
    Json out = Json::array();
    for (const Json& entry : list) {
      if (!entry.contains("include")) {
        Json object = entry;
        if (object.contains("children")) object["children"] = TakeIn(file, object["children"], "objects");
        out.push_back(object);
        continue;
      }
      const std::string name = Folder(file) + entry["include"].get<std::string>();
      for (Json object : TakeIn(name, Read(name)[section], section)) {
        if (!object.contains(kFrom)) object[kFrom] = name;
        out.push_back(object);
      }
    }
    return out;
  }

  Json PutBack(const std::string& file, const Json& list, const char* section) const {
    Json out = Json::array();
    for (std::size_t i = 0; i < list.size();) {
      if (!list[i].contains(kFrom)) {
        Json object = list[i++];
        if (object.contains("children")) object["children"] = PutBack(file, object["children"], "objects");
        out.push_back(object);
        continue;
      }
      const std::string name = list[i][kFrom].get<std::string>();
      Json run = Json::array();
      for (; i < list.size() && list[i].contains(kFrom) && list[i][kFrom] == name; ++i) {
        Json object = list[i];
        object.erase(kFrom);
        run.push_back(object);
      }
      Write(name, {{section, PutBack(name, run, section)}});
      out.push_back({{"include", name.substr(Folder(file).size())}});
    }
    return out;
  }

 public:
  void WriteText(const std::string& file, const std::string& text) const {
    std::ofstream(dir_ / file, std::ios::binary) << text;
  }

 private:
  fs::path dir_;
};

// Puts each fault on its own line, so that a test can search the whole report with one find and
// print it when the search fails.
std::string Joined(const engine::LoadErrors& faults) {
  std::string text;
  for (const auto& fault : faults) text += fault.ToString() + "\n";
  return text;
}

// Looks through the direct elements of the list only, so a deeper object takes one call for each
// level of its path. The answer points into the list and holds until that list grows or shrinks.
// An object without children gives a null value here, which iterates as empty and so ends in
// nullptr.
Json* FindObject(Json& list, const std::string& name) {
  for (auto& object : list)
    if (object["name"] == name) return &object;
  return nullptr;
}

// The ground the other tests stand on: those that expect exactly one fault after spoiling one
// value can hold only while the unspoiled content gives none.
TEST(CheckContent, TheShippedContentHasNoFaults) {
  const engine::LoadErrors faults = app::CheckContent(TIDEPAW_CONTENT_DIR);
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(CheckContent, ADuplicatedNameAnUnknownFieldAndADanglingReferenceAreAllNamedInOneCheck) {
  ContentCopy copy;
  Json items = copy.Read("items.json");
  items["assets"][1]["Name"] = items["assets"][0]["Name"];
  copy.Write("items.json", items);

  Json scene = copy.ReadScene();
  Json* systems = FindObject(scene["objects"], "Systems");
  ASSERT_NE(systems, nullptr);
  (*systems)["components"][0]["allItemz"] = Json::array();
  Json* canvas = FindObject(scene["objects"], "Canvas");
  ASSERT_NE(canvas, nullptr);
  Json* bag = FindObject((*canvas)["children"], "Bag");
  ASSERT_NE(bag, nullptr);
  for (auto& component : (*bag)["components"])
    if (component["type"] == "Inventory") component["panel"] = "Canvas/Bag/NoSuchPanel";
  copy.WriteScene(scene);

  const std::string report = Joined(app::CheckContent(copy.Dir()));
  EXPECT_NE(report.find("item name \"Wood\" is also the name of asset"), std::string::npos) << report;
  EXPECT_NE(report.find("scene/Systems.json: Systems: SaveSystem.allItemz: unknown field"), std::string::npos)
      << report;
  EXPECT_NE(
      report.find(
          "scene/Canvas/Bag.json: Canvas/Bag: Inventory.panel: no object at path \"Canvas/Bag/NoSuchPanel\""),
      std::string::npos)
      << report;
}

// Answers the check's report for the content with the bag's key replaced.
std::string ReportWithBagKey(const std::string& key) {
  ContentCopy copy;
  Json scene = copy.ReadScene();
  Json* canvas = FindObject(scene["objects"], "Canvas");
  Json* bag = FindObject((*canvas)["children"], "Bag");
  for (auto& component : (*bag)["components"])
    if (component["type"] == "Inventory") component["pref"] = key;
  copy.WriteScene(scene);
  return Joined(app::CheckContent(copy.Dir()));
}

// Covers fixed words as well as keys that end in a number, such as "Island2" and "skin-1".
TEST(CheckContent, AContainerKeyThatCollidesWithTheGamesOwnKeysIsAFault) {
  // Naming std::string as the type turns the literals into strings, which the joining with + below
  // needs.
  for (const std::string key : {"energy", "Island2", "skin-1", "Locale"}) {
    const std::string report = ReportWithBagKey(key);
    EXPECT_NE(report.find("key \"" + key + "\" collides with a key the game uses"), std::string::npos)
        << key << "\n"
        << report;
  }
}

// The counterpart of "Island2" above: "Islander" also begins with "Island" but goes on with
// letters in place of a number, so a check that compared only the beginning would wrongly refuse
// it.
TEST(CheckContent, AKeyThatOnlyStartsLikeAnIndexedKeyIsNoCollision) {
  const std::string report = ReportWithBagKey("Islander");
  EXPECT_EQ(report.find("collides"), std::string::npos) << report;
}

TEST(CheckContent, TwoContainersUnderOneKeyAreAFault) {
  ContentCopy copy;
  Json scene = copy.ReadScene();
  scene["objects"].push_back(
      {{"name", "Chest"}, {"components", {{{"type", "ItemContainer"}, {"pref", "bag"}}}}});
  copy.WriteScene(scene);
  const std::string report = Joined(app::CheckContent(copy.Dir()));
  EXPECT_NE(report.find("Chest: pref: key \"bag\" is also used by Canvas/Bag"), std::string::npos) << report;
}

// The pier's guest spawn in a copy of the content, for a test to spoil.
Json& PierSpawn(Json& scene) {
  // Follows World/Home/Pier/ArrivalSpot and answers that object's first component. The path must
  // exist, as the steps are dereferenced directly. The reference points into the scene passed in,
  // so what a case changes through it is written out with that scene.
  Json* world = FindObject(scene["objects"], "World");
  Json* pier = FindObject((*FindObject((*world)["children"], "Home"))["children"], "Pier");
  return (*FindObject((*pier)["children"], "ArrivalSpot"))["components"][0];
}

TEST(CheckContent, GuestsWhoseNamesAreNoKeysOfTheirOwnOrWhoCouldMeetAreFaults) {
  struct Case {
    const char* name;
    std::function<void(Json& scene)> spoil;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"a fixed key",
       [](Json& scene) {
         scene["templates"].push_back({{"name", "energy"}});
         PierSpawn(scene)["guests"].push_back("energy");
       },
       "guest \"energy\" collides with a key the game keeps other state under"},
      {"a container key",
       [](Json& scene) {
         scene["templates"].push_back({{"name", "bagslots"}});
         PierSpawn(scene)["guests"].push_back("bagslots");
       },
       "guest \"bagslots\" collides"},
      {"twice in the list", [](Json& scene) { PierSpawn(scene)["guests"].push_back("guestOwl"); },
       "guest \"guestOwl\" is also a guest of World/Home/Pier/ArrivalSpot"},
      {"a wait shorter than the leave", [](Json& scene) { PierSpawn(scene)["guestSpawnTime"] = 2; },
       "GuestSpawn.guestSpawnTime: a wait shorter than a guest's leave"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContentCopy copy;
    Json scene = copy.ReadScene();
    c.spoil(scene);
    copy.WriteScene(scene);
    const std::string report = Joined(app::CheckContent(copy.Dir()));
    EXPECT_NE(report.find(c.expected), std::string::npos) << report;
  }
}

TEST(CheckContent, AnItemMissingFromTheSaveStoresListIsAFault) {
  ContentCopy copy;
  Json scene = copy.ReadScene();
  Json* systems = FindObject(scene["objects"], "Systems");
  auto& all = (*systems)["components"][0]["allItems"];
  all.erase(all.begin());
  copy.WriteScene(scene);
  const std::string report = Joined(app::CheckContent(copy.Dir()));
  EXPECT_NE(report.find("item \"Wood\" is missing"), std::string::npos) << report;
}

// The first component or asset of that type, depth first.
Json* FirstOfType(Json& node, const std::string& type) {
  // The node is tested before what lies under it. Asking contains first matters, because reading a
  // missing "type" with [] would add a null field to the object and so change the file under test.
  if (node.is_object() && node.contains("type") && node["type"] == type) return &node;
  // Texts, numbers and nulls end the search here. The fields of an object are visited in the order
  // of their names, so "children" comes before "components" and a match in a child is found ahead
  // of one on the parent itself; likewise "objects" is searched before "templates".
  if (node.is_structured())
    for (auto& child : node)
      if (Json* found = FirstOfType(child, type)) return found;
  return nullptr;
}

// Values that once got past the check and then hung, overflowed or ate the memory at the start.
TEST(CheckContent, ValuesThatWouldBreakTheStartAreOutOfRangeFaults) {
  struct Case {
    std::string file;  // "scene" for the scene's files
    std::string type;
    std::string field;
    Json value;
    std::string fault;
  };
  const std::vector<Case> cases = {
      {"scene", "Inventory", "slots", 100000,
       "scene/Canvas/Bag.json: Canvas/Bag: Inventory.slots: value 100000 is out of range (1 to 200)"},
      {"items.json", "ItemData", "maxStack", -2147483648LL,
       "items.json: wood: ItemData.maxStack: value -2.14748e+09 is out of range (1 to 10000)"},
      {"scene", "NavAgent", "radius", 1e6,
       "scene/Cat.json: Cat: NavAgent.radius: value 1e+06 is out of range (0.01 to 10)"},
      {"scene", "NavSurface", "cellSize", 1e9,
       "scene/Play.json: Play: NavSurface.cellSize: value 1e+09 is out of range (0.01 to 10)"},
      {"scene", "SpriteView", "size", {100000, 1}, "SpriteView.size: value 100000 is out of range (0 to 50)"},
      {"scene", "Canvas", "referenceHeight", 1e9,
       "Canvas.referenceHeight: value 1e+09 is out of range (100 to 10000)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + "." + c.field);
    ContentCopy copy;
    const bool scene = c.file == "scene";
    Json json = scene ? copy.ReadScene() : copy.Read(c.file);
    Json* target = FirstOfType(json, c.type);
    ASSERT_NE(target, nullptr);
    (*target)[c.field] = c.value;
    if (scene)
      copy.WriteScene(json);
    else
      copy.Write(c.file, json);
    const engine::LoadErrors faults = app::CheckContent(copy.Dir());
    ASSERT_EQ(faults.size(), 1u) << Joined(faults);
    EXPECT_NE(faults[0].ToString().find(c.fault), std::string::npos) << faults[0].ToString();
  }
}

TEST(CheckContent, BrokenLocaleTablesAreFaultsNamingTheirFile) {
  struct Case {
    std::string name;
    std::string file;
    std::function<void(const ContentCopy&)> spoil;
    std::string words;
  };
  // The file in a case is the one the fault must name, which need not be the one that was spoiled.
  // 1e400 is valid JSON, but a double ends near 1.8e308. The 100000 opening brackets are never
  // closed, yet the fault must speak of the depth, so the check has to give up before it reaches
  // the end of the text.
  const std::vector<Case> cases = {
      {"not JSON", "en.json", [](const ContentCopy& c) { c.WriteText("locale/en.json", "{\"a\": "); },
       "not valid JSON"},
      {"a number for a text", "ru.json",
       [](const ContentCopy& c) {
         Json table = c.Read("locale/ru.json");
         table["item.Wood"] = 5;
         c.Write("locale/ru.json", table);
       },
       "key \"item.Wood\": expected a text"},
      {"a key the other locale lacks", "ru.json",
       [](const ContentCopy& c) {
         // Adds the text to the English table, yet the fault belongs to ru.json, the table that
         // now lacks it.
         Json table = c.Read("locale/en.json");
         table["ui.only-english"] = "Only here";
         c.Write("locale/en.json", table);
       },
       "no text for \"ui.only-english\", which en.json has"},
      {"a number beyond a double", "en.json",
       [](const ContentCopy& c) { c.WriteText("locale/en.json", "{\"a\": 1e400}"); }, "1e400"},
      {"nested far too deep", "ru.json",
       [](const ContentCopy& c) { c.WriteText("locale/ru.json", std::string(100000, '[')); },
       "nested deeper than"},
      {"missing", "en.json", [](const ContentCopy& c) { fs::remove(c.Dir() / "locale/en.json"); },
       "missing or unreadable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContentCopy copy;
    c.spoil(copy);
    const std::string report = Joined(app::CheckContent(copy.Dir()));
    // The colon and space tie the name to the place of a fault. Without them a message that only
    // mentions a table, as in "which en.json has", would count too.
    EXPECT_NE(report.find(c.file + ": "), std::string::npos) << report;
    EXPECT_NE(report.find(c.words), std::string::npos) << report;
  }
}

TEST(CheckContent, AnInteractionPointOffTheWalkableGroundIsAFault) {
  ContentCopy copy;
  Json scene = copy.ReadScene();
  Json* world = FindObject(scene["objects"], "World");
  Json* chest = FindObject((*FindObject((*world)["children"], "Home"))["children"], "OldChest");
  ASSERT_NE(chest, nullptr);
  // Below the chest, on the sand past the edge of the ground.
  (*FindObject((*chest)["children"], "IP"))["position"] = {0, -0.5};
  copy.WriteScene(scene);
  const engine::LoadErrors faults = app::CheckContent(copy.Dir());
  ASSERT_EQ(faults.size(), 1u) << Joined(faults);
  EXPECT_EQ(faults[0].ToString(),
            "scene/World/Home.json: World/Home/OldChest: Chest.interactionPoint: the interaction point "
            "(2.60, -5.40) is off "
            "the walkable ground; the cat would stop short of it");
}

TEST(CheckContent, ContentThatLoadsButDoesNotStartCleanlyIsRefused) {
  ContentCopy copy;
  Json scene = copy.ReadScene();
  // Within its bounds, but no ground is left once the edges are kept this far off.
  for (auto& component : (*FindObject(scene["objects"], "Play"))["components"])
    if (component["type"] == "NavSurface") component["agentRadius"] = 5;
  copy.WriteScene(scene);
  const std::string report = Joined(app::CheckContent(copy.Dir()));
  EXPECT_NE(report.find("the game reports when it starts: "), std::string::npos) << report;
  EXPECT_NE(report.find("no ground is left"), std::string::npos) << report;
  EXPECT_NE(report.find("Chest.interactionPoint"), std::string::npos) << report;
}

// The bench object `name` on the island `island`, in a scene read for spoiling.
Json& BenchIn(Json& scene, const std::string& island, const std::string& name) {
  // Goes from World through the island to one of its direct children. Both names must exist in the
  // scene, as the results are dereferenced directly.
  Json* world = FindObject(scene["objects"], "World");
  return *FindObject((*FindObject((*world)["children"], island))["children"], name);
}

// Answers the first component of that type. Without one it answers the object itself, since a
// reference has to refer to something; a case's change then lands on the object and not on a
// component.
Json& ComponentOf(Json& object, const std::string& type) {
  for (auto& component : object["components"])
    if (component["type"] == type) return component;
  return object;
}

// Finds a recipe by its "id", not by its place in the file, so recipes can be reordered without
// touching the cases. For an unknown id it answers the whole file's root.
Json& RecipeById(Json& recipes, const std::string& id) {
  for (auto& recipe : recipes["assets"])
    if (recipe["id"] == id) return recipe;
  return recipes;
}

// One row of a table: a name for the failure output, the change to make, and a part of the message
// it must cause. The change gets both files and may leave either alone.
struct ContentSpoiling {
  const char* what;
  std::function<void(Json& scene, Json& assets)> spoil;
  const char* fault;
};

// Each case spoils a fresh copy of the scene and of one asset file; the check must name its fault.
void ExpectEachFault(const std::vector<ContentSpoiling>& cases,
                     const std::string& assetFile = "recipes.json") {
  for (const ContentSpoiling& c : cases) {
    SCOPED_TRACE(c.what);
    ContentCopy copy;
    Json scene = copy.ReadScene();
    Json assets = copy.Read(assetFile);
    c.spoil(scene, assets);
    copy.WriteScene(scene);
    copy.Write(assetFile, assets);
    const std::string report = Joined(app::CheckContent(copy.Dir()));
    EXPECT_NE(report.find(c.fault), std::string::npos) << report;
  }
}

TEST(CheckContent, RecipesAndBenchesThatCouldJamOrLoseItemsAreFaults) {
  const std::vector<ContentSpoiling> cases = {
      {"a product count that does not divide its maxStack",
       [](Json&, Json& recipes) {
         RecipeById(recipes, "recipe_workbench_plank")["OutputItems"][0]["count"] = 3;
       },
       "recipes.json: recipe_workbench_plank: OutputItems[0]: 3 of \"Plank\" does not divide its maxStack "
       "20"},
      {"an ingredient count above one stack",
       [](Json&, Json& recipes) {
         RecipeById(recipes, "recipe_workbench_plank")["InputItems"][0]["count"] = 31;
       },
       "recipes.json: recipe_workbench_plank: InputItems[0]: 31 of \"Wood\" is more than one stack of it "
       "(30)"},
      {"an entry of no units",
       [](Json&, Json& recipes) { RecipeById(recipes, "recipe_kiln_brick")["InputItems"][1]["count"] = 0; },
       "recipes.json: recipe_kiln_brick: InputItems[1]: an entry needs an item and a count above 0"},
      {"too few input slots for the kinds the recipes use and one more",
       [](Json& scene, Json&) {
         Json& in = *FindObject(BenchIn(scene, "Home", "Workbench")["children"], "In");
         ComponentOf(in, "ItemContainer")["slots"] = 6;
       },
       "scene/World/Home.json: World/Home/Workbench: Bench.inputItems: 6 slots, but the bench's recipes need "
       "7"},
      {"too few output slots",
       [](Json& scene, Json&) {
         Json& out = *FindObject(BenchIn(scene, "Cove", "Kiln")["children"], "Out");
         ComponentOf(out, "ItemContainer")["slots"] = 1;
       },
       "scene/World/Cove.json: World/Cove/Kiln: Bench.outputItems: 1 slots, but the bench's recipes need 2"},
      {"an unsaved container",
       [](Json& scene, Json&) {
         Json& out = *FindObject(BenchIn(scene, "Meadow", "Oven")["children"], "Out");
         ComponentOf(out, "ItemContainer")["isSaved"] = false;
       },
       "scene/World/Meadow.json: World/Meadow/Oven: Bench.outputItems: the container must be saved"},
      {"a crafter on other containers than the bench's",
       [](Json& scene, Json&) {
         ComponentOf(BenchIn(scene, "Home", "Workbench"), "RecipeCrafter")["inputItemContainer"] =
             "World/Home/Workbench/Out:ItemContainer";
       },
       "scene/World/Home.json: World/Home/Workbench: Bench.recipeCrafter: the crafter must take from "
       "inputItems"},
      {"a recipe no bench offers",
       [](Json& scene, Json&) { ComponentOf(BenchIn(scene, "Cove", "Kiln"), "Bench")["recipes"].erase(0); },
       "recipes.json: recipe_kiln_brick: no bench offers this recipe"},
      {"a bench without recipes",
       [](Json& scene, Json&) {
         ComponentOf(BenchIn(scene, "Meadow", "Garden"), "Bench")["recipes"] = Json::array();
       },
       "scene/World/Meadow.json: World/Meadow/Garden: Bench.recipes: a bench needs at least one recipe to "
       "offer"},
  };
  ExpectEachFault(cases);
}

Json& GardenGrowIn(Json& scene) { return ComponentOf(BenchIn(scene, "Meadow", "Garden"), "GardenGrow"); }

TEST(CheckContent, AGardenDisplayThatCouldNeverShowItsCropsAndABoostOfNoTimeAreFaults) {
  const std::vector<ContentSpoiling> cases = {
      {"a display recipe that grows the other crop",
       [](Json& scene, Json&) { GardenGrowIn(scene)["grassRecipe"] = "recipe_garden_corn"; },
       "scene/World/Meadow.json: World/Meadow/Garden: GardenGrow.grassRecipe: recipe \"recipe_garden_corn\" "
       "makes "
       "\"Corn\" first, not \"Grass\""},
      {"a display recipe the garden does not offer",
       [](Json& scene, Json&) { GardenGrowIn(scene)["cornRecipe"] = "recipe_oven_corn_bread"; },
       "scene/World/Meadow.json: World/Meadow/Garden: GardenGrow.cornRecipe: recipe "
       "\"recipe_oven_corn_bread\" is not on "
       "the garden's list"},
      {"a crop without plant sprites",
       [](Json& scene, Json&) { GardenGrowIn(scene)["grassSprites"] = Json::array(); },
       "scene/World/Meadow.json: World/Meadow/Garden: GardenGrow.grassSprites: a crop needs at least one "
       "plant sprite"},
      {"a boost of no seconds",
       [](Json& scene, Json&) {
         ComponentOf(*FindObject(scene["objects"], "Shop"), "Shop")["increaseProductionTime"] = 0;
       },
       "scene/Shop.json: Shop: Shop.increaseProductionTime: a boost needs a length above 0 seconds"},
  };
  ExpectEachFault(cases);
}

// An island's number and price are kept by the IslandOpen component on its BuySign, not by the
// island's group object.
Json& IslandOf(Json& scene, const char* island) {
  Json* world = FindObject(scene["objects"], "World");
  Json* group = FindObject((*world)["children"], island);
  return ComponentOf(*FindObject((*group)["children"], "BuySign"), "IslandOpen");
}

TEST(CheckContent, IslandsSharingANumberAFreeIslandAndAnOpenIslandsStrayPointAreFaults) {
  const std::vector<ContentSpoiling> cases = {
      {"two islands on one number", [](Json& scene, Json&) { IslandOf(scene, "Point")["islandIndex"] = 2; },
       "scene/World/Point.json: World/Point/BuySign: IslandOpen.islandIndex: island number 2 is taken by "
       "'World/Cove/BuySign'; each island needs its own"},
      {"a price of nothing", [](Json& scene, Json&) { IslandOf(scene, "Cove")["costItem"]["count"] = 0; },
       "scene/World/Cove.json: World/Cove/BuySign: IslandOpen.costItem: an island's price needs an item and "
       "a count "
       "above 0"},
      {"a point in the sea of an island that starts closed",
       [](Json& scene, Json&) {
         Json* world = FindObject(scene["objects"], "World");
         Json* land = FindObject((*FindObject((*world)["children"], "Point"))["children"], "Land");
         (*FindObject((*FindObject((*land)["children"], "CaptainsChest"))["children"], "IP"))["position"] = {
             3, 0};
       },
       "World/Point/Land/CaptainsChest: Chest.interactionPoint: the interaction point (13.50, 4.80) is off "
       "the "
       "walkable ground"},
  };
  ExpectEachFault(cases);
}

TEST(CheckContent, AFinishNowRewardOutsideTheListOrPayingForOtherWorkAndABannerOfNoTimeAreFaults) {
  const std::vector<ContentSpoiling> cases = {
      {"a finish-now reward past the list",
       [](Json& scene, Json&) {
         ComponentOf(BenchIn(scene, "Cove", "Kiln"), "Bench")["finishNowReward"] = 7;
       },
       "scene/World/Cove.json: World/Cove/Kiln: Bench.finishNowReward: reward 7 is not among the 7 rewards"},
      {"a finish-now reward that finishes another bench",
       [](Json& scene, Json&) {
         ComponentOf(BenchIn(scene, "Cove", "Kiln"), "Bench")["finishNowReward"] = 4;
       },
       "scene/World/Cove.json: World/Cove/Kiln: Bench.finishNowReward: reward 4 calls InstaCraft on World/Meadow/Oven, "
       "not InstaCraft on this bench"},
      {"a finish-now reward that pays energy",
       [](Json& scene, Json&) {
         ComponentOf(BenchIn(scene, "Meadow", "Garden"), "Bench")["finishNowReward"] = 1;
       },
       "scene/World/Meadow.json: World/Meadow/Garden: Bench.finishNowReward: reward 1 calls AddEnergy on "
       "Canvas/EnergyBar, "
       "not InstaCraft on this bench"},
      {"a finish-now reward that shows the page but finishes nothing",
       [](Json& scene, Json&) {
         Json& rewards = ComponentOf(*FindObject(scene["objects"], "Rewards"), "RewardController")["rewards"];
         rewards[3] = Json::array({{{"target", "World/Home/Workbench"}, {"operation", "Show"}}});
       },
       "scene/World/Home.json: World/Home/Workbench: Bench.finishNowReward: reward 3 calls no operation of a component, "
       "not InstaCraft on this bench"},
      {"a banner that never waits",
       [](Json& scene, Json&) {
         Json& canvas = *FindObject(scene["objects"], "Canvas");
         ComponentOf(*FindObject(canvas["children"], "OfferBanner"), "TokenBanner")["recharge"] = 0;
       },
       "scene/Canvas/OfferBanner.json: Canvas/OfferBanner: TokenBanner.seconds: the banner needs a stay and "
       "a recharge above 0"},
  };
  ExpectEachFault(cases);
}

// Windows are kept under "templates" and not among the scene's "objects", so they are looked up
// there.
Json& StorageWindowIn(Json& scene) { return *FindObject(scene["templates"], "StorageWindow"); }
Json& StorageIn(Json& scene) { return ComponentOf(StorageWindowIn(scene), "StoragePanel"); }

TEST(CheckContent, StorageLevelsThatCostNothingAddNoSlotsOrOutgrowTheGridAreFaults) {
  // The slots at the last level are the starting slots plus the levels times slotsPerLevel. The
  // shipped window has 8 + 3 x 4 = 20, just what its grid lays out. With 5 for each level it
  // becomes 8 + 3 x 5 = 23, and with a fourth level 8 + 4 x 4 = 24.
  const std::vector<ContentSpoiling> cases = {
      {"a level that costs no units",
       [](Json& scene, Json&) { StorageIn(scene)["levelsCost"][1]["count"] = 0; },
       "StorageWindow: StoragePanel.levelsCost[1]: a level needs an item and a count of at least 1"},
      {"a level without an item", [](Json& scene, Json&) { StorageIn(scene)["levelsCost"][0].erase("item"); },
       "StorageWindow: StoragePanel.levelsCost[0]: a level needs an item and a count of at least 1"},
      {"levels that add no slots", [](Json& scene, Json&) { StorageIn(scene)["slotsPerLevel"] = 0; },
       "StorageWindow: StoragePanel.slotsPerLevel: a bought level must add at least 1 slot"},
      {"levels that add more slots than the grid shows",
       [](Json& scene, Json&) { StorageIn(scene)["slotsPerLevel"] = 5; },
       "StorageWindow: StoragePanel.slotsPerLevel: 23 slots at the last level, but its grid lays out 20"},
      {"one level more than the grid has room for",
       [](Json& scene, Json&) {
         StorageIn(scene)["levelsCost"].push_back({{"item", "plank"}, {"count", 6}});
       },
       "StorageWindow: StoragePanel.slotsPerLevel: 24 slots at the last level, but its grid lays out 20"},
      {"a grid one row too short",
       [](Json& scene, Json&) {
         // The second number of "size" is the height. At 300 the grid loses one row of four and
         // lays out 16, while the levels still lead to 20 slots.
         ComponentOf(*FindObject(StorageWindowIn(scene)["children"], "Panel"), "UiRect")["size"][1] = 300;
       },
       "StorageWindow: StoragePanel.slotsPerLevel: 20 slots at the last level, but its grid lays out 16"},
  };
  ExpectEachFault(cases);
}

// The board and its tasks, as content/tasks.json and the scene's Canvas/TaskBoard author them.
Json& TaskBoard(Json& scene) {
  return ComponentOf(*FindObject((*FindObject(scene["objects"], "Canvas"))["children"], "TaskBoard"),
                     "TaskPanel");
}

TEST(CheckContent, TasksTheBagCouldNeverAnswerOrHoldAndBoardsWithoutTasksAreFaults) {
  const std::vector<ContentSpoiling> cases = {
      {"a needed count above one stack",
       [](Json&, Json& tasks) { tasks["assets"][0]["neededItem"]["count"] = 31; },
       "tasks.json: task_00_wood: neededItem: 31 of \"Wood\" is more than one stack of it (30)"},
      {"a reward of no units", [](Json&, Json& tasks) { tasks["assets"][1]["reward"]["count"] = 0; },
       "tasks.json: task_01_stone_block: reward: a task needs an item and a count above 0"},
      {"a reward without an item", [](Json&, Json& tasks) { tasks["assets"][2]["reward"].erase("item"); },
       "tasks.json: task_02_berries: reward: a task needs an item and a count above 0"},
      {"a task no board gives", [](Json& scene, Json&) { TaskBoard(scene)["tasks"].erase(11); },
       "tasks.json: task_11_iron_ingot: no requests board gives this task"},
      {"a board without tasks", [](Json& scene, Json&) { TaskBoard(scene)["tasks"] = Json::array(); },
       "scene/Canvas/TaskBoard.json: Canvas/TaskBoard: TaskPanel.tasks: the requests board needs at least "
       "one task"},
      {"a board without its cooldown", [](Json& scene, Json&) { TaskBoard(scene)["coolDown"] = 0; },
       "TaskPanel.coolDown"},
  };
  ExpectEachFault(cases, "tasks.json");
}

Json& HouseWindowIn(Json& scene) { return *FindObject(scene["templates"], "HouseWindow"); }
Json& HousePanelIn(Json& scene) { return ComponentOf(HouseWindowIn(scene), "HousePanel"); }
// The row is the number in the object's name, "Outfit1" for 1, and not a place in the list of
// children.
Json& OutfitRow(Json& scene, int row) {
  Json& page = *FindObject(FindObject(scene["templates"], "GiftsWindow")->at("children"), "OutfitsPage");
  return *FindObject(page["children"], "Outfit" + std::to_string(row));
}
// The looks are on the cat in the scene, while the buttons that sell and choose them are in a
// window's template, so the outfit cases below spoil one side or the other.
Json& SkinsOf(Json& scene) { return ComponentOf(*FindObject(scene["objects"], "Cat"), "SkinController"); }

TEST(CheckContent, HouseLevelsWithoutALookOrHookAndOutfitButtonsWithoutALookAreFaults) {
  const std::vector<ContentSpoiling> cases = {
      {"a level more than the window has pictures for",
       [](Json& scene, Json&) {
         // The first level is not bought, so three costs make four levels. A fourth cost makes
         // five, and the window has pictures for four.
         HousePanelIn(scene)["costs"].push_back({{"item", "brick"}, {"count", 3}});
       },
       "HouseWindow: HousePanel.houseSprites: 4 entries, but the house has 5 levels (costs + 1)"},
      {"a level without its hook", [](Json& scene, Json&) { HousePanelIn(scene)["onHouseUpgrade"].erase(3); },
       "HouseWindow: HousePanel.onHouseUpgrade: 3 entries, but the house has 4 levels"},
      {"a level that costs nothing", [](Json& scene, Json&) { HousePanelIn(scene)["costs"][2]["count"] = 0; },
       "HouseWindow: HousePanel.costs[2]: a level needs an item and a count of at least 1"},
      {"a house in the world without the last look",
       [](Json& scene, Json&) {
         // The house in the world keeps its own pictures apart from the window's. Erasing entry 3
         // takes the last of its four.
         Json& home = *FindObject(FindObject(scene["objects"], "World")->at("children"), "Home");
         ComponentOf(*FindObject(home["children"], "House"), "House")["houseSprites"].erase(3);
       },
       "World/Home/House: House.houseSprites: 3 entries, but the house has 4 levels"},
      {"a buy button for an outfit without a look",
       [](Json& scene, Json&) { SkinsOf(scene)["animator"].erase(3); },
       "/OutfitsPage/Outfit3/Buy3: SkinBuyButton.skinIndex: outfit 3 has no look on the SkinController"},
      {"the start outfit sold",
       [](Json& scene, Json&) {
         // Outfit 0 is the one the cat starts with, so a button that sells it is refused even
         // though the outfit has a look.
         ComponentOf(*FindObject(OutfitRow(scene, 1)["children"], "Buy1"), "SkinBuyButton")["skinIndex"] = 0;
       },
       "SkinBuyButton.skinIndex: the start outfit is never sold"},
      {"a start outfit other than 0",
       [](Json& scene, Json&) {
         ComponentOf(*FindObject(OutfitRow(scene, 2)["children"], "Choose2"),
                     "SkinChooseButton")["isStartSkin"] = true;
       },
       "SkinChooseButton.isStartSkin: the start outfit must be outfit 0"},
      {"an outfit without its walk",
       [](Json& scene, Json&) {
         // The sailor is the cat's fourth look, hence animator[3] in the fault. Entry 1 of its
         // states is "Walk"; the look itself stays, so only the check of its states can notice.
         Json& sailor = *FindObject(FindObject(scene["objects"], "Cat")->at("children"), "Sailor");
         ComponentOf(sailor, "AnimationPlayer")["states"].erase(1);
       },
       "Cat: SkinController.animator[3]: has no state \"Walk\""},
  };
  ExpectEachFault(cases);
}

Json& LanguageButtonIn(Json& scene, const std::string& name) {
  return ComponentOf(*FindObject(FindObject(scene["templates"], "SettingsWindow")->at("children"), name),
                     "LocaleSwitchButton");
}

TEST(CheckContent, ALanguageButtonPastTheSwitchersRowIsAFault) {
  // The rule is broken from both sides. With two languages the valid indexes are 0 and 1, so a
  // button with 2 is past the end; with the row cut to one language, the untouched Russian button
  // with its index 1 is.
  const std::vector<ContentSpoiling> cases = {
      {"a button for a third language",
       [](Json& scene, Json&) { LanguageButtonIn(scene, "LangRussian")["index"] = 2; },
       "SettingsWindow/LangRussian: LocaleSwitchButton.index: language 2, but Systems offers 2 in "
       "LocalSwitcher.locales"},
      {"a row of one language",
       [](Json& scene, Json&) {
         // The braces make an array of one text, not a plain text.
         ComponentOf(*FindObject(scene["objects"], "Systems"), "LocalSwitcher")["locales"] = {"en"};
       },
       "SettingsWindow/LangRussian: LocaleSwitchButton.index: language 1, but Systems offers 1 in "
       "LocalSwitcher.locales"},
  };
  ExpectEachFault(cases);
}

Json& EnergyPanelIn(Json& scene) { return *FindObject(scene["templates"], "EnergyPanel"); }

TEST(CheckContent, AnEnergyTrayThatCouldLoseFoodAtAKillIsAFault) {
  // The tray is tied to the panel by its saved key, by its place among the components and by the
  // object it is on, and the cases break these one at a time. The eat button is found by its name,
  // so renaming it is the same as leaving it out.
  const std::vector<ContentSpoiling> cases = {
      {"a tray that is not saved",
       [](Json& scene, Json&) { ComponentOf(EnergyPanelIn(scene), "ItemContainer")["isSaved"] = false; },
       "EnergyPanel: EnergyPanel.foodItems: the tray must be saved under the key \"foodTray\""},
      {"a tray under another key",
       [](Json& scene, Json&) { ComponentOf(EnergyPanelIn(scene), "ItemContainer")["pref"] = "tray"; },
       "EnergyPanel: EnergyPanel.foodItems: the tray must be saved under the key \"foodTray\""},
      {"a tray behind the panel on its object",
       [](Json& scene, Json&) {
         // Moves the tray to the end of the list, behind the panel. It is copied out before the
         // erase, because erasing shifts the later components down and a reference would then show
         // another one.
         Json& components = EnergyPanelIn(scene)["components"];
         Json tray = components[1];
         components.erase(1);
         components.push_back(tray);
       },
       "EnergyPanel: EnergyPanel.foodItems: the tray must be a container on the panel's own object, ahead of "
       "the panel"},
      {"an eat button renamed",
       [](Json& scene, Json&) {
         (*FindObject(EnergyPanelIn(scene)["children"], "EatButton"))["name"] = "Eat";
       },
       "EnergyPanel: the energy panel needs its eat button, named \"EatButton\""},
      {"another container on the tray's key",
       [](Json& scene, Json&) {
         // Here the panel stays correct and a bench's container takes the tray's key, which is
         // kept for the tray alone.
         Json& input = *FindObject(BenchIn(scene, "Home", "Workbench")["children"], "In");
         ComponentOf(input, "ItemContainer")["pref"] = "foodTray";
       },
       "key \"foodTray\" is kept for the energy panel's tray"},
  };
  ExpectEachFault(cases);
}

}  // namespace
