#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/QuietAlsa.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Short enough that a tap sounds with the touch, long enough not to stutter on slow machines.
constexpr int kBufferFrames = 1024;

// Rounds to the nearest mixer step: with a maximum of 128, 0.7 gives 89.6 and so 90.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void SdlAudioDevice::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlAudioDevice::SdlAudioDevice(std::filesystem::path soundsFolder) : folder_(std::move(soundsFolder)) {
  const QuietAlsa quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error(std::string("sound is off: no audio device (") + SDL_GetError() + ")");
    return;
  }
  subsystemStarted_ = true;
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    Log::Error(std::string("sound is off: the mixer could not open (") + Mix_GetError() + ")");
    return;
  }
  open_ = true;
  mixerChannels_ = Mix_AllocateChannels(-1);
}

SdlAudioDevice::~SdlAudioDevice() {
  if (open_) {
    Mix_HaltChannel(-1);
    // Chunks must be freed while the mixer is still open; left to the member's own destruction,
    // they would go after Mix_CloseAudio.
    chunks_.clear();
    Mix_CloseAudio();
  }
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::OpenChannel() {
  if (!freeChannels_.empty()) return freeChannels_.extract(freeChannels_.begin()).value();
  const int channel = nextChannel_++;
  // Doubling keeps growth rare: with 8 mixer channels, handing out number 8 allocates 16.
  if (open_ && channel >= mixerChannels_)
    mixerChannels_ = Mix_AllocateChannels(std::max(2 * mixerChannels_, channel + 1));
  return channel;
}

void SdlAudioDevice::CloseChannel(int channel) {
  if (!InUse(channel)) return;
  if (open_) {
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MIX_MAX_VOLUME);
  }
  waiting_.erase(channel);
  freeChannels_.insert(channel);
}

void SdlAudioDevice::Play(int channel, const std::string& clipId, float volume, bool loop) {
  if (!open_ || !InUse(channel)) return;
  Mix_HaltChannel(channel);
  waiting_.erase(channel);
  Mix_Chunk* chunk = Chunk(clipId);
  if (chunk == nullptr) {
    if (loop) waiting_[channel] = {clipId, volume};
    return;
  }
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Error("sound " + clipId + " could not play: " + Mix_GetError());
    return;
  }
  // A fresh play would otherwise sound through a paused mixer.
  if (paused_) Mix_Pause(channel);
}

void SdlAudioDevice::SetVolume(int channel, float volume) {
  if (!open_ || !InUse(channel)) return;
  Mix_Volume(channel, MixerVolume(volume));
  if (auto found = waiting_.find(channel); found != waiting_.end()) found->second.volume = volume;
}

void SdlAudioDevice::Stop(int channel) {
  if (!open_ || !InUse(channel)) return;
  Mix_HaltChannel(channel);
  waiting_.erase(channel);
}

void SdlAudioDevice::PlayWaiting() {
  const std::map<int, Waiting> waiting = std::move(waiting_);
  waiting_.clear();
  for (const auto& [channel, clip] : waiting) Play(channel, clip.clipId, clip.volume, true);
}

void SdlAudioDevice::SetPaused(bool paused) {
  paused_ = paused;
  if (!open_) return;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

// With nextChannel_ at 3 and number 1 given back, only 0 and 2 pass.
bool SdlAudioDevice::InUse(int channel) const {
  return channel >= 0 && channel < nextChannel_ && !freeChannels_.contains(channel);
}

Mix_Chunk* SdlAudioDevice::Chunk(const std::string& clipId) {
  if (auto found = chunks_.find(clipId); found != chunks_.end()) return found->second.get();
  const std::filesystem::path file = folder_ / (clipId + ".wav");
  ChunkPtr chunk(Mix_LoadWAV(file.string().c_str()));
  if (!chunk) {
    if (unloaded_.insert(clipId).second)
      Log::Error("sound file " + file.string() + " could not be loaded: " + Mix_GetError());
    return nullptr;
  }
  unloaded_.erase(clipId);
  return chunks_.emplace(clipId, std::move(chunk)).first->second.get();
}

}  // namespace engine
