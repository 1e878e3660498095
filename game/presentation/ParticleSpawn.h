#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// Plays a short effect (confetti, a puff) at a spot in the world and clears it away after it.
class ParticleSpawn : public engine::Component {
 public:
  // How long a copy lives, seconds of game time.
  static constexpr float kLifetime = 3.0f;

  engine::Template particles;
  // Where the effect plays.
  engine::Handle<engine::SceneObject> particlesTransform;

  // A copy of the effect at the spot, top level and unrotated, so it neither turns nor moves
  // with the spot.
  void SpawnParticles();

  static void Describe(engine::TypeBuilder<ParticleSpawn>& type);
};

}  // namespace game
