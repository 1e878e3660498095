#include "game/world/IslandOpenAnimation.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/interact/TouchControl.h"
#include "game/settings/InterfaceSettings.h"
#include "game/settings/Sound.h"

namespace game {

void IslandOpenAnimation::OnFirstActivated() { StartRoutine(Play()); }

engine::Routine IslandOpenAnimation::Play() {
  if (Sound::Instance != nullptr && openSound.IsSet()) Sound::Instance->Play(openSound);
  if (TouchControl::Instance != nullptr) {
    TouchControl::Instance->StopMove();
    holding_ = true;
  }
  // Without motion the puff is not shown at all; the island it uncovers is there at once.
  co_await engine::Seconds(InterfaceSettings::ReducesMotion() ? 0.0f : duration);
  Release();
  GetScene().Destroy(Object());
}

void IslandOpenAnimation::Release() {
  // Both the end of Play and OnHidden come here, and LetMove must not go out without a StopMove
  // before it.
  if (!holding_) return;
  holding_ = false;
  if (TouchControl::Instance != nullptr) TouchControl::Instance->LetMove();
}

void IslandOpenAnimation::OnHidden() { Release(); }

void IslandOpenAnimation::Describe(engine::TypeBuilder<IslandOpenAnimation>& type) {
  type.Field("duration", &IslandOpenAnimation::duration, engine::Bounds{0, 60})
      .Field("openSound", &IslandOpenAnimation::openSound);
}

}  // namespace game
