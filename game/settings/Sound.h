#pragma once

#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/core/ActionList.h"
#include "engine/core/Handle.h"
#include "engine/core/SingleInstance.h"
#include "engine/data/SoundClip.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiButton.h"
#include "game/windows/UIWindowBehaviour.h"

namespace game {

// The game's sound board: a pool of effect channels taken in turn, so a few effects can overlap
// and a burst of them cuts off the oldest, and one music channel.
class Sound : public engine::SingleInstance<Sound> {
 public:
  std::vector<engine::Handle<engine::AudioChannel>> sounds;
  engine::Handle<engine::AudioChannel> music;
  // Runs at the first activation; the settings panel applies the saved choices from here.
  engine::ActionList soundInitialize;
  // The effect channel the next Play takes.
  int currentIndex = 0;
  // What a button press plays unless the button names its own sound.
  engine::SoundClip buttonSound;

  // Plays the clip from its start on the next effect channel. With no effect channels nothing
  // plays.
  void Play(const engine::SoundClip& clip);
  void SoundVolume(float volume);
  void MusicVolume(float volume);

  static void Describe(engine::TypeBuilder<Sound>& type);

 protected:
  void OnInstanceCreated() override;
  void OnFirstActivated() override { soundInitialize.Invoke(); }
  void OnInstanceDestroyed() override;

 private:
  void OnButtonClicked(const engine::UiButton& button);
  void OnWindowOpened(const UIWindowBehaviour& opener);
};

}  // namespace game
