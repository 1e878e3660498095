#include "game/house/HouseRules.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "game/house/House.h"
#include "game/house/HousePanel.h"
#include "game/items/InventoryItem.h"

namespace game {
namespace {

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

}  // namespace

void CheckHouseWindow(const engine::Scene& scene, engine::SceneObject& window, const std::string& name,
                      engine::LoadErrors& faults) {
  if (const HousePanel* house = window.Get<HousePanel>()) CheckHouseLevels(scene, *house, name, faults);
}

}  // namespace game
