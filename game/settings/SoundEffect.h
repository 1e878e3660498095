#pragma once

#include "engine/core/Component.h"
#include "engine/data/SoundClip.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// One sound for action lists to play (a fanfare in a hook), through the sound board so the
// player's sound switch holds for it.
class SoundEffect : public engine::Component {
 public:
  engine::SoundClip clip;

  void PlaySound();

  static void Describe(engine::TypeBuilder<SoundEffect>& type);
};

}  // namespace game
