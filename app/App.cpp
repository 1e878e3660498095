#include "app/App.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/CountedFrames.h"
#include "app/FrameLoop.h"
#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "app/WindowFrames.h"
#include "app/WindowPlacement.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/data/LoadError.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/render/DiskRasterCache.h"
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

// SDL falls back to its offscreen driver when no display server answers; a window there is never
// seen, so that counts as no display unless the user asked for that driver by name.
bool ShowsOnScreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && *asked != '\0') return true;
  return std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

}  // namespace

// Draws the current frame with the software renderer and writes it; works with no display.
class OffscreenCamera {
 public:
  OffscreenCamera(engine::Platform& platform, const Options& options)
      : platform_(platform), options_(options) {}

  bool Save(GameSession& session, const std::filesystem::path& file) {
    if (!renderer_) {
      // A headless run keeps sprites only where it was told to, never in the player's cache.
      if (std::optional<std::filesystem::path> folder = engine::DiskRasterCache::ChosenFolder())
        cache_ = std::make_unique<engine::DiskRasterCache>(*folder);
      renderer_ = engine::SdlRenderer::Offscreen(platform_.display.pixelWidth, platform_.display.pixelHeight,
                                                 options_.contentDir / "sprites", cache_.get());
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
  std::unique_ptr<engine::DiskRasterCache> cache_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
};

struct App::Parts {
  explicit Parts(const Options& options) : options(options) {}

  // The window, its renderer and its sound; false, with the reason on standard error, when there
  // is no display to show them on.
  bool OpenWindow();
  // Where the frames come from: the window, the play, or a count of headless frames; false when
  // the play cannot be read.
  bool ChooseFrames();

  Options options;
  engine::Platform platform;
  const engine::SystemClock systemClock;
  const engine::SdlSystemLanguages systemLanguages;
  engine::SdlUrlOpener browser;
  std::unique_ptr<engine::EventLogAnalytics> analytics;
  std::unique_ptr<engine::PrefsStore> store;
  std::unique_ptr<engine::SdlWindow> window;
  std::unique_ptr<WindowPlaceKeeper> windowKeeper;
  std::unique_ptr<engine::DiskRasterCache> spriteCache;
  std::unique_ptr<engine::SdlRenderer> renderer;
  std::unique_ptr<engine::SdlAudioDevice> audio;
  std::unique_ptr<GameSession> session;
  std::unique_ptr<OffscreenCamera> camera;
  std::ifstream script;
  std::unique_ptr<FrameSource> frames;
  // The frames, when they are a play's.
  ScriptRunner* runner = nullptr;
};

bool App::Parts::OpenWindow() {
  window = engine::SdlWindow::Open(
      [this](const std::vector<engine::ScreenArea>& usable) {
        return ChooseWindowPlace(options, *store, usable);
      },
      "Tidepaw");
  if (!window || !ShowsOnScreen()) {
    std::cerr << "tidepaw: no display found: run with --headless, or under a display server\n";
    return false;
  }
  platform.SetWindow(*window);
  windowKeeper = std::make_unique<WindowPlaceKeeper>(*store);
  window->SetIcon(options.contentDir / "icon.svg");
  if (std::optional<std::filesystem::path> folder = engine::DiskRasterCache::UserFolder())
    spriteCache = std::make_unique<engine::DiskRasterCache>(*folder);
  renderer =
      engine::SdlRenderer::ForWindow(window->Handle(), options.contentDir / "sprites", spriteCache.get());
  if (!renderer) return false;
  platform.SetRenderer(*renderer);
  window->PumpEvents(platform);
  audio = std::make_unique<engine::SdlAudioDevice>(options.contentDir / "sounds");
  platform.SetAudio(*audio);
  return true;
}

bool App::Parts::ChooseFrames() {
  if (window) {
    frames = std::make_unique<WindowFrames>(*window, platform, options.seconds);
    return true;
  }
  camera = std::make_unique<OffscreenCamera>(platform, options);
  if (options.script.empty()) {
    const long count =
        options.frames ? *options.frames : static_cast<long>(options.seconds.value_or(0.0f) / kFrame + 0.5f);
    frames = std::make_unique<CountedFrames>(count);
    return true;
  }
  script.open(options.script);
  if (!script) {
    std::cerr << "tidepaw: the script " << options.script.string() << " cannot be read\n";
    return false;
  }
  auto play = std::make_unique<ScriptRunner>(
      *session, [this](const std::filesystem::path& file) { return camera->Save(*session, file); });
  play->Start(script, options.script.string());
  runner = play.get();
  frames = std::move(play);
  return true;
}

App::App(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

App::~App() = default;

std::unique_ptr<App> App::Start(const Options& options, int& exitCode) {
  exitCode = 1;
  const bool headless = options.headless || !options.script.empty();
  if (headless) {
    // The software renderer for screenshots needs SDL's video, never a display; sound stays off.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  auto parts = std::make_unique<Parts>(options);
  engine::Platform& platform = parts->platform;
  platform.version = TIDEPAW_VERSION;
  platform.display = {options.windowWidth, options.windowHeight, 1.0f};
  // A scripted play keeps the platform's settable clock, so its dates are the same on every run.
  // It keeps the fixed languages (none, so English) too: a play reads the same texts everywhere.
  if (options.script.empty()) {
    platform.SetClock(parts->systemClock);
    platform.SetLanguages(parts->systemLanguages);
  }
  LoadTexts(platform, options);
  if (!headless) platform.SetUrls(parts->browser);
  parts->analytics = std::make_unique<engine::EventLogAnalytics>(options.dataDir / "analytics.jsonl",
                                                                 platform.Clock(), platform.version);
  platform.SetAnalytics(*parts->analytics);
  platform.LocalAds().SetOffline(options.offline);

  parts->store = OpenStore(options);
  if (!parts->store) return nullptr;
  if (options.reset) parts->store->DeleteAll();
  if (!headless && !parts->OpenWindow()) return nullptr;

  parts->session = std::make_unique<GameSession>(options.contentDir, *parts->store, platform, options.seed);
  if (!parts->session->Ok()) {
    exitCode = ReportFaults(parts->session->Faults());
    return nullptr;
  }
  if (!parts->ChooseFrames()) return nullptr;
  exitCode = 0;
  return std::unique_ptr<App>(new App(std::move(parts)));
}

bool App::Frame() {
  const bool goesOn = RunFrame(*parts_->session, *parts_->frames);
  if (parts_->window) parts_->windowKeeper->Keep(parts_->window->Place());
  return goesOn;
}

void App::Pace() { parts_->frames->Pace(); }

int App::Finish() {
  Parts& parts = *parts_;
  if (parts.runner != nullptr && parts.runner->ExitCode() != 0) return parts.runner->ExitCode();
  const std::filesystem::path& screenshot = parts.options.screenshot;
  if (parts.window) {
    if (!screenshot.empty() && !parts.platform.GetRenderer().SaveScreenshot(screenshot)) return 1;
    return 0;
  }
  if (!screenshot.empty() && !parts.camera->Save(*parts.session, screenshot)) return 1;
  std::cout << parts.session->DescribeInventory();
  return 0;
}

int Run(const Options& options) {
  int exitCode = 0;
  const std::unique_ptr<App> app = App::Start(options, exitCode);
  if (!app) return exitCode;
  while (app->Frame()) app->Pace();
  return app->Finish();
}

void SurviveFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace app
