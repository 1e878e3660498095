#include "game/world/WorldRules.h"

#include <map>
#include <string>

#include "engine/core/SceneObject.h"
#include "game/RuleTools.h"
#include "game/world/IslandOpen.h"

namespace game {

// Two islands on one number would share one open mark; a price of nothing opens an island for free.
void CheckWorldRules(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults) {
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

}  // namespace game
