/*
 * Hands its clip to the shared sound board when PlaySound runs; without a board or a clip nothing
 * happens.
 */
#include "game/settings/SoundEffect.h"

#include "engine/data/TypeRegistry.h"
#include "game/settings/Sound.h"

namespace game {

void SoundEffect::PlaySound() {
  if (Sound::Instance != nullptr && clip.IsSet()) Sound::Instance->Play(clip);
}

void SoundEffect::Describe(engine::TypeBuilder<SoundEffect>& type) {
  type.Field("clip", &SoundEffect::clip).Operation("PlaySound", &SoundEffect::PlaySound);
}

}  // namespace game
