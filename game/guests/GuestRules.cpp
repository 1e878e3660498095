#include "game/guests/GuestRules.h"

#include <map>
#include <set>
#include <string>

#include "engine/core/SceneObject.h"
#include "game/RuleTools.h"
#include "game/StoreKeys.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestSpawn.h"
#include "game/items/ItemContainer.h"

namespace game {

// A guest's name is the key of its accepted mark: it must be one of its own, or accepting the
// guest would overwrite some other state, or another guest's mark would count for it.
void CheckGuestRules(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults) {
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

}  // namespace game
