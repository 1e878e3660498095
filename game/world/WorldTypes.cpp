#include "game/world/WorldTypes.h"

#include "game/world/CameraFollow.h"
#include "game/world/IslandOpen.h"
#include "game/world/IslandOpenAnimation.h"

namespace game {

void RegisterWorldTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<IslandOpen>("IslandOpen");
  registry.AddComponent<IslandOpenAnimation>("IslandOpenAnimation");
  registry.AddComponent<CameraFollow>("CameraFollow");
}

}  // namespace game
