#include "game/presentation/ParticleSpawn.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "game/settings/InterfaceSettings.h"

namespace game {

void ParticleSpawn::SpawnParticles() {
  if (!particles.IsSet() || !particlesTransform || InterfaceSettings::ReducesMotion()) return;
  engine::SceneObject* copy = particles.Instantiate(GetScene(), particlesTransform->WorldPosition());
  if (copy != nullptr) GetScene().Destroy(*copy, kLifetime);
}

void ParticleSpawn::Describe(engine::TypeBuilder<ParticleSpawn>& type) {
  type.Field("particles", &ParticleSpawn::particles)
      .Field("particlesTransform", &ParticleSpawn::particlesTransform)
      .Operation("SpawnParticles", &ParticleSpawn::SpawnParticles);
}

}  // namespace game
