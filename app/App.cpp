#include "app/App.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/data/LoadError.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/render/SdlRenderer.h"
#include "engine/services/EventLogAnalytics.h"
#include "engine/services/LocalAdProvider.h"
#include "engine/services/SystemLanguages.h"
#include "engine/services/UrlOpener.h"

namespace app {
namespace {

int ReportFaults(const engine::LoadErrors& faults) {
  std::cerr << "tidepaw: the content has " << faults.size() << " fault(s):\n";
  for (const auto& fault : faults) std::cerr << "  " << fault.ToString() << "\n";
  return 1;
}

// The store the progress lives in; a folder that cannot hold it leaves the game playable
// without saving, and says so. A folder another copy of the game is using gives nothing: two
// copies writing one save would each overwrite the other's progress.
std::unique_ptr<engine::PrefsStore> OpenStore(const Options& options) {
  engine::DataDirectory::Outcome outcome = engine::DataDirectory::Outcome::Failed;
  if (auto store = engine::SqlitePrefsStore::Open(options.dataDir, &outcome)) return store;
  if (outcome == engine::DataDirectory::Outcome::InUse) {
    std::cerr
        << "tidepaw: not starting; close the other copy, or give this one its own folder with --data-dir\n";
    return nullptr;
  }
  std::cerr << "tidepaw: progress will not be saved in this run\n";
  return std::make_unique<engine::MemoryPrefsStore>();
}

void LoadTexts(engine::Platform& platform, const Options& options) {
  for (const std::string& fault : platform.texts.Load(options.contentDir / "locale", LocaleCodes()))
    std::cerr << "tidepaw: " << fault << "\n";
  if (options.pseudoLocale) platform.texts.Pseudolocalize();
}

// Draws the current frame with the software renderer and writes it; works with no display.
class OffscreenCamera {
 public:
  OffscreenCamera(engine::Platform& platform, const Options& options)
      : platform_(platform), options_(options) {}

  bool Save(GameSession& session, const std::filesystem::path& file) {
    if (!renderer_) {
      renderer_ = engine::SdlRenderer::Offscreen(platform_.display.pixelWidth, platform_.display.pixelHeight,
                                                 options_.contentDir / "sprites");
      if (!renderer_) return false;
    }
    engine::Renderer& previous = platform_.GetRenderer();
    platform_.SetRenderer(*renderer_);
    session.Redraw();
    platform_.SetRenderer(previous);
    return renderer_->SaveScreenshot(file);
  }

 private:
  engine::Platform& platform_;
  const Options& options_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
};

int RunHeadless(GameSession& session, engine::Platform& platform, const Options& options) {
  OffscreenCamera camera(platform, options);
  if (!options.script.empty()) {
    std::ifstream script(options.script);
    if (!script) {
      std::cerr << "tidepaw: the script " << options.script.string() << " cannot be read\n";
      return 1;
    }
    ScriptRunner runner(session,
                        [&](const std::filesystem::path& file) { return camera.Save(session, file); });
    if (int failed = runner.Run(script, options.script.string())) return failed;
  } else {
    const long frames =
        options.frames ? *options.frames : static_cast<long>(options.seconds.value_or(0.0f) / kFrame + 0.5f);
    for (long i = 0; i < frames; ++i) session.Scene().Tick(kFrame);
  }
  if (!options.screenshot.empty() && !camera.Save(session, options.screenshot)) return 1;
  std::cout << session.DescribeInventory();
  return 0;
}

// SDL falls back to its offscreen driver when no display server answers; a window there is never
// seen, so that counts as no display unless the user asked for that driver by name.
bool ShowsOnScreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && *asked != '\0') return true;
  return std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

int RunWindowed(GameSession& session, engine::Platform& platform, engine::SdlWindow& window,
                const Options& options) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  float elapsed = 0.0f;
  while (window.PumpEvents(platform)) {
    if (window.IsIdle()) {
      // Minimised: nothing to draw, so sleep on the event queue instead of spinning.
      SDL_WaitEventTimeout(nullptr, 100);
      last = Clock::now();
      continue;
    }
    const auto now = Clock::now();
    // A long stall (a debugger, a dragged window) must not jump game time ahead in one frame.
    const float dt = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
    last = now;
    session.Scene().Tick(dt);
    elapsed += dt;
    if (options.seconds && elapsed >= *options.seconds) break;
  }
  if (!options.screenshot.empty() && !platform.GetRenderer().SaveScreenshot(options.screenshot)) return 1;
  return 0;
}

}  // namespace

int Run(const Options& options) {
  const bool headless = options.headless || !options.script.empty();
  if (headless) {
    // The software renderer for screenshots needs SDL's video, never a display; sound stays off.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  engine::Platform platform;
  platform.version = TIDEPAW_VERSION;
  platform.display = {options.windowWidth, options.windowHeight, 1.0f};
  // A scripted play keeps the platform's settable clock, so its dates are the same on every run.
  // It keeps the fixed languages (none, so English) too: a play reads the same texts everywhere.
  const engine::SystemClock systemClock;
  const engine::SdlSystemLanguages systemLanguages;
  if (options.script.empty()) {
    platform.SetClock(systemClock);
    platform.SetLanguages(systemLanguages);
  }
  LoadTexts(platform, options);
  engine::SdlUrlOpener browser;
  if (!headless) platform.SetUrls(browser);
  engine::EventLogAnalytics analytics(options.dataDir / "analytics.jsonl", platform.Clock(),
                                      platform.version);
  platform.SetAnalytics(analytics);
  platform.LocalAds().SetOffline(options.offline);

  std::unique_ptr<engine::PrefsStore> store = OpenStore(options);
  if (!store) return 1;
  if (options.reset) store->DeleteAll();

  std::unique_ptr<engine::SdlWindow> window;
  std::unique_ptr<engine::SdlRenderer> renderer;
  std::unique_ptr<engine::SdlAudioDevice> audio;
  if (!headless) {
    window = engine::SdlWindow::Open(options.windowWidth, options.windowHeight, "Tidepaw");
    if (!window || !ShowsOnScreen()) {
      std::cerr << "tidepaw: no display found: run with --headless, or under a display server\n";
      return 1;
    }
    window->SetIcon(options.contentDir / "icon.svg");
    renderer = engine::SdlRenderer::ForWindow(window->Handle(), options.contentDir / "sprites");
    if (!renderer) return 1;
    platform.SetRenderer(*renderer);
    window->PumpEvents(platform);
    audio = std::make_unique<engine::SdlAudioDevice>(options.contentDir / "sounds");
    platform.SetAudio(*audio);
  }

  GameSession session(options.contentDir, *store, platform, options.seed);
  if (!session.Ok()) return ReportFaults(session.Faults());
  return headless ? RunHeadless(session, platform, options)
                  : RunWindowed(session, platform, *window, options);
}

void SurviveFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace app
