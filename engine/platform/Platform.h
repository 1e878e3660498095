#pragma once

#include <memory>
#include <string>

#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/platform/WindowModes.h"
#include "engine/services/Localization.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/WallClock.h"

namespace engine {

class AnalyticsProvider;
class AudioDevice;
class FixedSystemLanguages;
class LocalAdProvider;
class MobileAdsService;
class VideoAdsService;
class NullRenderer;
class RecordingAnalytics;
class RecordingUrlOpener;
class RecordingAudioDevice;
class Renderer;
class Scene;
class SystemLanguages;
class UrlOpener;

// The machine services one run of the game uses: display, input, drawing, sound, texts and the
// system's languages, the local wall clock, the version, the browser, analytics. It starts with null
// backends; the app plugs in the real ones.
class Platform {
 public:
  Platform();
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Puts the platform into a scene's frame as its first input stage, so attach it before anything
  // that reads input: the frame takes its pointer samples, the local adverts move on by the
  // frame's time, and the work other threads handed over runs.
  void AttachTo(Scene& scene);

  Display display;
  Input input;
  // How much larger than the layout's own scale the interface is drawn (1.25 for the player's
  // 125%). The one place the player's interface size enters the layout.
  float interfaceScale = 1.0f;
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
  // The languages the system prefers; until the app plugs in the system's, the fixed list below.
  const SystemLanguages& Languages() const { return *languages_; }
  void SetLanguages(const SystemLanguages& languages) { languages_ = &languages; }
  FixedSystemLanguages& FixedLanguages() { return *fixedLanguages_; }
  // Opens web addresses; until the app plugs in the system's browser, the recording one below.
  UrlOpener& Urls() { return *urls_; }
  void SetUrls(UrlOpener& urls) { urls_ = &urls; }
  RecordingUrlOpener& NullUrls() { return *nullUrls_; }
  // Where named events go; until the app plugs in the event log, the recording provider below.
  AnalyticsProvider& Analytics() { return *analytics_; }
  void SetAnalytics(AnalyticsProvider& analytics) { analytics_ = &analytics; }
  RecordingAnalytics& NullAnalytics() { return *nullAnalytics_; }

  // The window's modes; until the app plugs in its window, the stand-in that only remembers.
  WindowModes& Window() { return *window_; }
  void SetWindow(WindowModes& window) { window_ = &window; }

  // Work other threads hand to the main thread; it runs at the start of each frame.
  MainThreadQueue mainThread;
  // The two advertising services; both are the local in-game provider of this build.
  VideoAdsService& VideoAds();
  MobileAdsService& MobileAds();
  LocalAdProvider& LocalAds() { return *localAds_; }

 private:
  std::unique_ptr<NullRenderer> nullRenderer_;
  std::unique_ptr<RecordingAudioDevice> nullAudio_;
  std::unique_ptr<FixedSystemLanguages> fixedLanguages_;
  std::unique_ptr<RecordingUrlOpener> nullUrls_;
  std::unique_ptr<RecordingAnalytics> nullAnalytics_;
  NullWindowModes nullWindow_;
  WindowModes* window_ = &nullWindow_;
  Renderer* renderer_;
  AudioDevice* audio_;
  ManualClock manualClock_;
  const WallClock* clock_ = &manualClock_;
  const SystemLanguages* languages_;
  UrlOpener* urls_;
  AnalyticsProvider* analytics_;
  std::unique_ptr<LocalAdProvider> localAds_;
};

}  // namespace engine
