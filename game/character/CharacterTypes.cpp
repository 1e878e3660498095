#include "game/character/CharacterTypes.h"

#include "game/character/AIMover.h"
#include "game/character/AnimationController.h"
#include "game/character/EnergyManager.h"
#include "game/character/StateSwitcher.h"

namespace game {

void RegisterCharacterTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<AIMover>("AIMover");
  registry.AddComponent<AnimationController>("AnimationController");
  registry.AddComponent<EnergyManager>("EnergyManager");
  registry.AddComponent<StateSwitcher>("StateSwitcher");
}

}  // namespace game
