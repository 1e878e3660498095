#pragma once

#include <memory>
#include <string>

#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/services/Localization.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/WallClock.h"

namespace engine {

class AudioDevice;
class LocalAdProvider;
class MobileAdsService;
class VideoAdsService;
class NullRenderer;
class RecordingAudioDevice;
class Renderer;

// The machine services one run of the game uses: display, input, drawing, sound, texts, the
// local wall clock, the version. It starts with null backends; the app plugs in the real ones.
class Platform {
 public:
  Platform();
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Display display;
  Input input;
  Localization texts;
  // The application's version, as the build names it.
  std::string version = "0.0.0";

  Renderer& GetRenderer() { return *renderer_; }
  void SetRenderer(Renderer& renderer) { renderer_ = &renderer; }
  AudioDevice& Audio() { return *audio_; }
  void SetAudio(AudioDevice& audio) { audio_ = &audio; }
  // The null audio backend, which remembers what played; tests read it.
  RecordingAudioDevice& NullAudio() { return *nullAudio_; }
  // The local wall clock; until the app plugs in the system's, the manual one below.
  const WallClock& Clock() const { return *clock_; }
  void SetClock(const WallClock& clock) { clock_ = &clock; }
  // The clock tests and scripted plays set and move.
  ManualClock& SettableClock() { return manualClock_; }

  // Work other threads hand to the main thread; it runs at the start of each frame.
  MainThreadQueue mainThread;
  // The two advertising services; both are the local in-game provider of this build.
  VideoAdsService& VideoAds();
  MobileAdsService& MobileAds();
  LocalAdProvider& LocalAds() { return *localAds_; }

 private:
  std::unique_ptr<NullRenderer> nullRenderer_;
  std::unique_ptr<RecordingAudioDevice> nullAudio_;
  Renderer* renderer_;
  AudioDevice* audio_;
  ManualClock manualClock_;
  const WallClock* clock_ = &manualClock_;
  std::unique_ptr<LocalAdProvider> localAds_;
};

}  // namespace engine
