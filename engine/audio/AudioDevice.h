#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// Where sound goes. Channels are numbers handed out by OpenChannel; each plays one clip at a time.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual int OpenChannel() = 0;
  // Stops the channel and gives its number back; the device may hand it out again.
  virtual void CloseChannel(int channel) = 0;
  // Starts the clip from its beginning on the channel, cutting off whatever it played.
  virtual void Play(int channel, const std::string& clipId, float volume, bool loop) = 0;
  // Volume 0 to 1; a playing clip keeps playing at the new volume.
  virtual void SetVolume(int channel, float volume) = 0;
  virtual void Stop(int channel) = 0;
  // Pauses everything while the window is minimised or has lost focus; a clip started while
  // paused waits too.
  virtual void SetPaused(bool paused) = 0;
};

// The null backend: plays nothing and remembers what would have played, at which volume.
class RecordingAudioDevice final : public AudioDevice {
 public:
  struct PlayRecord {
    int channel;
    std::string clip;
    float volume;
    bool loop;
  };

  int OpenChannel() override { return nextChannel_++; }
  void CloseChannel(int channel) override {
    closed_.push_back(channel);
    current_.erase(channel);
  }
  void Play(int channel, const std::string& clipId, float volume, bool loop) override {
    plays_.push_back({channel, clipId, volume, loop});
    volumes_[channel] = volume;
    current_[channel] = clipId;
  }
  void SetVolume(int channel, float volume) override { volumes_[channel] = volume; }
  void Stop(int channel) override {
    stops_.push_back(channel);
    current_.erase(channel);
  }
  void SetPaused(bool paused) override { paused_ = paused; }

  const std::vector<PlayRecord>& Plays() const { return plays_; }
  float Volume(int channel) const {
    auto it = volumes_.find(channel);
    return it == volumes_.end() ? 1.0f : it->second;
  }
  bool Paused() const { return paused_; }
  // How many channels were ever opened; numbers are never handed out twice.
  int OpenedCount() const { return nextChannel_; }
  const std::vector<int>& Stops() const { return stops_; }
  const std::vector<int>& Closed() const { return closed_; }
  // The clip last started on the channel and neither stopped nor closed since; "" when none. A
  // clip that is not looped counts as playing until then, as this device knows no lengths.
  std::string Current(int channel) const {
    auto it = current_.find(channel);
    return it == current_.end() ? "" : it->second;
  }

 private:
  int nextChannel_ = 0;
  std::vector<PlayRecord> plays_;
  std::map<int, float> volumes_;
  std::map<int, std::string> current_;
  std::vector<int> stops_;
  std::vector<int> closed_;
  bool paused_ = false;
};

}  // namespace engine
