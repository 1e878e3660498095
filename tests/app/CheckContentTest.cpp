#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "app/GameSession.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A copy of the real content folder that a test may spoil.
class ContentCopy {
 public:
  ContentCopy()
      : dir_(fs::temp_directory_path() / ("tidepaw-check-" + std::to_string(std::random_device{}()))) {
    fs::copy(TIDEPAW_CONTENT_DIR, dir_, fs::copy_options::recursive);
  }
  ~ContentCopy() { fs::remove_all(dir_); }

  const fs::path& Dir() const { return dir_; }
  Json Read(const std::string& file) const { return Json::parse(std::ifstream(dir_ / file)); }
  void Write(const std::string& file, const Json& json) const { std::ofstream(dir_ / file) << json.dump(1); }

 private:
  fs::path dir_;
};

std::string Joined(const engine::LoadErrors& faults) {
  std::string text;
  for (const auto& fault : faults) text += fault.ToString() + "\n";
  return text;
}

Json* FindObject(Json& list, const std::string& name) {
  for (auto& object : list)
    if (object["name"] == name) return &object;
  return nullptr;
}

TEST(CheckContent, TheShippedContentHasNoFaults) {
  const engine::LoadErrors faults = app::CheckContent(TIDEPAW_CONTENT_DIR);
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(CheckContent, ADuplicatedNameAnUnknownFieldAndADanglingReferenceAreAllNamedInOneCheck) {
  ContentCopy copy;
  Json items = copy.Read("items.json");
  items["assets"][1]["Name"] = items["assets"][0]["Name"];
  copy.Write("items.json", items);

  Json scene = copy.Read("scene.json");
  Json* systems = FindObject(scene["objects"], "Systems");
  ASSERT_NE(systems, nullptr);
  (*systems)["components"][0]["allItemz"] = Json::array();
  Json* canvas = FindObject(scene["objects"], "Canvas");
  ASSERT_NE(canvas, nullptr);
  Json* bag = FindObject((*canvas)["children"], "Bag");
  ASSERT_NE(bag, nullptr);
  for (auto& component : (*bag)["components"])
    if (component["type"] == "Inventory") component["panel"] = "Canvas/Bag/NoSuchPanel";
  copy.Write("scene.json", scene);

  const std::string report = Joined(app::CheckContent(copy.Dir()));
  EXPECT_NE(report.find("item name \"Wood\" is also the name of asset"), std::string::npos) << report;
  EXPECT_NE(report.find("scene.json: Systems: SaveSystem.allItemz: unknown field"), std::string::npos)
      << report;
  EXPECT_NE(
      report.find("scene.json: Canvas/Bag: Inventory.panel: no object at path \"Canvas/Bag/NoSuchPanel\""),
      std::string::npos)
      << report;
}

// Answers the check's report for the content with the bag's key replaced.
std::string ReportWithBagKey(const std::string& key) {
  ContentCopy copy;
  Json scene = copy.Read("scene.json");
  Json* canvas = FindObject(scene["objects"], "Canvas");
  Json* bag = FindObject((*canvas)["children"], "Bag");
  for (auto& component : (*bag)["components"])
    if (component["type"] == "Inventory") component["pref"] = key;
  copy.Write("scene.json", scene);
  return Joined(app::CheckContent(copy.Dir()));
}

TEST(CheckContent, AContainerKeyThatCollidesWithTheGamesOwnKeysIsAFault) {
  for (const std::string key : {"energy", "Island2", "skin-1", "Locale"}) {
    const std::string report = ReportWithBagKey(key);
    EXPECT_NE(report.find("key \"" + key + "\" collides with a key the game uses"), std::string::npos)
        << key << "\n"
        << report;
  }
}

TEST(CheckContent, AKeyThatOnlyStartsLikeAnIndexedKeyIsNoCollision) {
  const std::string report = ReportWithBagKey("Islander");
  EXPECT_EQ(report.find("collides"), std::string::npos) << report;
}

TEST(CheckContent, TwoContainersUnderOneKeyAreAFault) {
  ContentCopy copy;
  Json scene = copy.Read("scene.json");
  scene["objects"].push_back(
      {{"name", "Chest"}, {"components", {{{"type", "ItemContainer"}, {"pref", "bag"}}}}});
  copy.Write("scene.json", scene);
  const std::string report = Joined(app::CheckContent(copy.Dir()));
  EXPECT_NE(report.find("Chest: pref: key \"bag\" is also used by Canvas/Bag"), std::string::npos) << report;
}

TEST(CheckContent, AnItemMissingFromTheSaveStoresListIsAFault) {
  ContentCopy copy;
  Json scene = copy.Read("scene.json");
  Json* systems = FindObject(scene["objects"], "Systems");
  auto& all = (*systems)["components"][0]["allItems"];
  all.erase(all.begin());
  copy.Write("scene.json", scene);
  const std::string report = Joined(app::CheckContent(copy.Dir()));
  EXPECT_NE(report.find("item \"Wood\" is missing"), std::string::npos) << report;
}

}  // namespace
