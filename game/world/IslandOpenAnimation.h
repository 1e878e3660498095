#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/SoundClip.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// The cloud puff of an island being bought: while it plays the cat stands still and takes no
// taps; then the cat may move again and the puff goes.
class IslandOpenAnimation : public engine::Component {
 public:
  // How long the cat is held, seconds of game time. Default 2.
  float duration = 2.0f;
  // Played as the puff appears, the fanfare of a purchase; unset plays nothing.
  engine::SoundClip openSound;

  static void Describe(engine::TypeBuilder<IslandOpenAnimation>& type);

 protected:
  void OnFirstActivated() override;
  // A puff hidden or destroyed early must not leave the cat held for ever.
  void OnHidden() override;

 private:
  engine::Routine Play();
  void Release();

  bool holding_ = false;
};

}  // namespace game
