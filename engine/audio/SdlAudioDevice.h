#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

// The sound card through SDL_mixer: 44.1 kHz, clips read from "<soundsFolder>/<id>.wav" on their
// first play and kept for the rest of the run. Without a sound device it writes one error line and
// stays silent, handing out channels as usual, so the game runs the same without sound.
class SdlAudioDevice final : public AudioDevice {
 public:
  static constexpr int kFrequency = 44100;

  explicit SdlAudioDevice(std::filesystem::path soundsFolder);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Whether a sound device was opened; false means every call is silent.
  bool IsOpen() const { return open_; }

  int OpenChannel() override;
  void CloseChannel(int channel) override;
  // A clip whose file is missing or unreadable writes one error line naming the file, the first
  // time it is asked for, and the channel stays silent. It is tried again when next played, as
  // the page fetches its sounds after the game has started.
  void Play(int channel, const std::string& clipId, float volume, bool loop) override;
  void SetVolume(int channel, float volume) override;
  void Stop(int channel) override;
  void SetPaused(bool paused) override;
  // Starts again each looped clip whose file did not load when it was played and that has been
  // neither stopped nor replaced since (the music, before the page's sounds arrived), where the
  // file now loads.
  void PlayWaiting();

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

  // Channel numbers that were never handed out, or were given back, must not reach the mixer:
  // to it a negative number means every channel.
  bool InUse(int channel) const;
  Mix_Chunk* Chunk(const std::string& clipId);

  std::filesystem::path folder_;
  bool subsystemStarted_ = false;
  bool open_ = false;
  bool paused_ = false;
  int nextChannel_ = 0;
  int mixerChannels_ = 0;
  std::set<int> freeChannels_;
  std::map<std::string, ChunkPtr, std::less<>> chunks_;
  struct Waiting {
    std::string clipId;
    float volume;
  };
  std::map<int, Waiting> waiting_;
  // Clips that failed to load, each reported once until it loads.
  std::set<std::string, std::less<>> unloaded_;
};

}  // namespace engine
