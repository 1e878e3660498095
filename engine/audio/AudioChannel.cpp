#include "engine/audio/AudioChannel.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Platform.h"

namespace engine {

void AudioChannel::Describe(TypeBuilder<AudioChannel>& type) {
  type.Field("clip", &AudioChannel::clip)
      .Field("volume", &AudioChannel::volume, Bounds{0, 1})
      .Field("loop", &AudioChannel::loop)
      .Field("playOnStart", &AudioChannel::playOnStart)
      .Operation("Play", &AudioChannel::Play)
      .Operation("Stop", &AudioChannel::Stop)
      .Operation("SetVolume", &AudioChannel::SetVolume);
}

// Clamps on reading, so the field may hold 1.5 while the device gets 1.
float AudioChannel::Volume() const { return std::clamp(volume, 0.0f, 1.0f); }

void AudioChannel::Play() {
  // Without a clip nothing is opened, and a sound already on the channel is not stopped.
  if (!clip.IsSet()) return;
  GetScene().GetPlatform().Audio().Play(DeviceChannel(), clip.id, Volume(), loop);
}

void AudioChannel::Stop() {
  if (deviceChannel_ != kNotOpened) GetScene().GetPlatform().Audio().Stop(deviceChannel_);
}

void AudioChannel::SetVolume(float value) {
  volume = value;
  if (deviceChannel_ != kNotOpened) GetScene().GetPlatform().Audio().SetVolume(deviceChannel_, Volume());
}

void AudioChannel::OnFirstActivated() {
  if (playOnStart) Play();
}

void AudioChannel::OnDestroyed() {
  if (deviceChannel_ == kNotOpened) return;
  GetScene().GetPlatform().Audio().CloseChannel(deviceChannel_);
  // Forgetting the number keeps a later Stop or SetVolume from reaching a closed channel.
  deviceChannel_ = kNotOpened;
}

int AudioChannel::DeviceChannel() {
  if (deviceChannel_ == kNotOpened) deviceChannel_ = GetScene().GetPlatform().Audio().OpenChannel();
  return deviceChannel_;
}

void RegisterAudioTypes(TypeRegistry& registry) { registry.AddComponent<AudioChannel>("AudioChannel"); }

}  // namespace engine
