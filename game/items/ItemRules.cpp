#include "game/items/ItemRules.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/SceneObject.h"
#include "game/RuleTools.h"
#include "game/StoreKeys.h"
#include "game/items/ItemContainer.h"
#include "game/items/ItemData.h"
#include "game/items/SaveSystem.h"

namespace game {
namespace {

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

}  // namespace

void CheckItemRules(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults) {
  CheckItems(content, scene, faults);
  CheckContainerKeys(content, scene, faults);
}

}  // namespace game
