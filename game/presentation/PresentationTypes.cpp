#include "game/presentation/PresentationTypes.h"

#include "game/presentation/ButtonsSwither.h"
#include "game/presentation/CameraHorizontalLock.h"
#include "game/presentation/ObjectsDeleter.h"
#include "game/presentation/ParticleSpawn.h"
#include "game/presentation/SpriteSorter.h"
#include "game/presentation/TextAnimation.h"

namespace game {

void RegisterPresentationTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<CameraHorizontalLock>("CameraHorizontalLock");
  registry.AddComponent<SpriteSorter>("SpriteSorter");
  registry.AddComponent<ParticleSpawn>("ParticleSpawn");
  registry.AddComponent<TextAnimation>("TextAnimation");
  registry.AddComponent<ObjectsDeleter>("ObjectsDeleter");
  registry.AddComponent<ButtonsSwither>("ButtonsSwither");
}

}  // namespace game
