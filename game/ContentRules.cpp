#include "game/ContentRules.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "game/items/ItemContainer.h"
#include "game/items/ItemData.h"
#include "game/items/SaveSystem.h"

namespace game {
namespace {

// Keys the game writes under fixed names, and the prefixes followed by an index.
constexpr const char* kFixedKeys[] = {"energy",      "Task",        "houseLevel",
                                      "choosedSkin", "firstLaunch", "dailyRewardLastDay",
                                      "music",       "sound",       "Locale"};
constexpr const char* kIndexedPrefixes[] = {"Island", "skin", "Tuttorial"};

bool IsIndexedKey(const std::string& key) {
  for (const std::string prefix : kIndexedPrefixes) {
    if (!key.starts_with(prefix) || key.size() == prefix.size()) continue;
    std::string rest = key.substr(prefix.size());
    if (rest[0] == '-') rest = rest.substr(1);
    if (!rest.empty() &&
        std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isdigit(c); }))
      return true;
  }
  return false;
}

bool IsFixedKey(const std::string& key) {
  return IsIndexedKey(key) ||
         std::find(std::begin(kFixedKeys), std::end(kFixedKeys), key) != std::end(kFixedKeys);
}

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
      for (const std::string& derived : {key, key + "slots", key + "SlotsLevel"}) {
        if (IsFixedKey(derived))
          faults.push_back(
              {where, "key \"" + derived + "\" collides with a key the game uses for its own state"});
        auto [it, fresh] = ownerByKey.emplace(derived, object.Path());
        if (!fresh) faults.push_back({where, "key \"" + derived + "\" is also used by " + it->second});
      }
    }
  });
}

}  // namespace

engine::LoadErrors CheckContentRules(const engine::Content& content, const engine::Scene& scene) {
  engine::LoadErrors faults;
  CheckItems(content, scene, faults);
  CheckContainerKeys(content, scene, faults);
  return faults;
}

}  // namespace game
