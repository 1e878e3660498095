#include "game/settings/Sound.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void Sound::Play(const engine::SoundClip& clip) {
  if (sounds.empty()) return;
  // Wraps lazily: with three channels the index runs 0, 1, 2, 3, and the next call turns 3 back
  // into 0.
  if (currentIndex < 0 || currentIndex >= static_cast<int>(sounds.size())) currentIndex = 0;
  if (engine::AudioChannel* channel = sounds[static_cast<std::size_t>(currentIndex)].Get()) {
    channel->SetClip(clip);
    channel->Play();
  }
  // Moves on even past an unset channel, so an empty slot costs one effect and does not block the
  // pool.
  ++currentIndex;
}

void Sound::OnInstanceCreated() {
  engine::UiButton::OnAnyClick.Add(this, &Sound::OnButtonClicked);
  UIWindowBehaviour::OnWindowOpened.Add(this, &Sound::OnWindowOpened);
}

void Sound::OnInstanceDestroyed() {
  engine::UiButton::OnAnyClick.Remove(this, &Sound::OnButtonClicked);
  UIWindowBehaviour::OnWindowOpened.Remove(this, &Sound::OnWindowOpened);
}

void Sound::OnWindowOpened(const UIWindowBehaviour& opener) {
  if (opener.windowOpenSound.IsSet()) Play(opener.windowOpenSound);
}

void Sound::OnButtonClicked(const engine::UiButton& button) {
  // A button that opens a window is heard as the window opening, not as a second sound with it.
  if (button.Object().Get<UIWindowBehaviour>() != nullptr) return;
  // The button's own clip goes before the board's default.
  const engine::SoundClip& clip = button.clickSound.IsSet() ? button.clickSound : buttonSound;
  if (clip.IsSet()) Play(clip);
}

void Sound::SoundVolume(float volume) {
  for (const auto& channel : sounds)
    if (channel) channel->SetVolume(volume);
}

void Sound::MusicVolume(float volume) {
  if (music) music->SetVolume(volume);
}

void Sound::Describe(engine::TypeBuilder<Sound>& type) {
  type.Field("sounds", &Sound::sounds)
      .Field("music", &Sound::music)
      .Field("soundInitialize", &Sound::soundInitialize)
      .Field("currentIndex", &Sound::currentIndex, engine::Bounds{0, 1000})
      .Field("buttonSound", &Sound::buttonSound)
      .Operation("SoundVolume", &Sound::SoundVolume)
      .Operation("MusicVolume", &Sound::MusicVolume);
}

}  // namespace game
