#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <utility>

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

// The null backend: plays nothing and remembers what would have played, at which volume. It
// keeps only the latest records, so a long headless run does not grow without end; the counts
// say how many there were in all.
class RecordingAudioDevice final : public AudioDevice {
 public:
  // Records kept of each kind (plays, stops, closes); older ones are forgotten.
  static constexpr std::size_t kKeptRecords = 512;

  struct PlayRecord {
    int channel;
    std::string clip;
    float volume;
    bool loop;
  };

  int OpenChannel() override { return nextChannel_++; }
  void CloseChannel(int channel) override {
    Keep(closed_, channel);
    current_.erase(channel);
    volumes_.erase(channel);
  }
  void Play(int channel, const std::string& clipId, float volume, bool loop) override {
    Keep(plays_, PlayRecord{channel, clipId, volume, loop});
    ++playCount_;
    volumes_[channel] = volume;
    current_[channel] = clipId;
  }
  void SetVolume(int channel, float volume) override { volumes_[channel] = volume; }
  void Stop(int channel) override {
    Keep(stops_, channel);
    current_.erase(channel);
  }
  void SetPaused(bool paused) override { paused_ = paused; }

  // The latest plays, oldest first; at most kKeptRecords.
  const std::deque<PlayRecord>& Plays() const { return plays_; }
  // Every play since the device was made, kept or forgotten.
  std::size_t PlayCount() const { return playCount_; }
  float Volume(int channel) const {
    auto it = volumes_.find(channel);
    return it == volumes_.end() ? 1.0f : it->second;
  }
  bool Paused() const { return paused_; }
  // How many channels were ever opened; numbers are never handed out twice.
  int OpenedCount() const { return nextChannel_; }
  const std::deque<int>& Stops() const { return stops_; }
  const std::deque<int>& Closed() const { return closed_; }
  // The clip last started on the channel and neither stopped nor closed since; "" when none. A
  // clip that is not looped counts as playing until then, as this device knows no lengths.
  std::string Current(int channel) const {
    auto it = current_.find(channel);
    return it == current_.end() ? "" : it->second;
  }

 private:
  template <class T>
  static void Keep(std::deque<T>& records, T record) {
    if (records.size() == kKeptRecords) records.pop_front();
    records.push_back(std::move(record));
  }

  int nextChannel_ = 0;
  std::deque<PlayRecord> plays_;
  std::size_t playCount_ = 0;
  std::map<int, float> volumes_;
  std::map<int, std::string> current_;
  std::deque<int> stops_;
  std::deque<int> closed_;
  bool paused_ = false;
};

}  // namespace engine
