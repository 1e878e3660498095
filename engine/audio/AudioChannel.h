#pragma once

#include <utility>

#include "engine/core/Component.h"
#include "engine/data/SoundClip.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine {

// One voice of the scene's sound: plays one clip at a time on a channel of the platform's audio
// device. The device channel is opened at the first call that needs it and closed when the
// component goes, so a scene that never plays a sound holds none.
class AudioChannel : public Component {
 public:
  SoundClip clip;
  // 0 to 1; values outside are held to the range. Default 1.
  float volume = 1.0f;
  bool loop = false;
  // Plays the clip at the first activation; background music uses it.
  bool playOnStart = false;

  // Starts the clip from its beginning, cutting off what this channel played. Without a clip
  // nothing plays and nothing is cut off.
  void Play();
  void Stop();
  // Reaches a clip that is playing at once, and every later one.
  void SetVolume(float value);
  float Volume() const;
  // Takes effect at the next Play; what plays now goes on.
  void SetClip(SoundClip value) { clip = std::move(value); }

  static void Describe(TypeBuilder<AudioChannel>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  static constexpr int kNotOpened = -1;

  int DeviceChannel();

  int deviceChannel_ = kNotOpened;
};

// Lets scene data name the audio channel.
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace engine
