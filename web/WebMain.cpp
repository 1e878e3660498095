// The game in a browser page: the same session as the desktop's window, driven by the page's
// frame callback instead of a loop, so that no frame blocks the page.
#include <emscripten.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "app/GameSession.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/render/SdlRenderer.h"
#include "engine/services/EventLogAnalytics.h"
#include "engine/services/SystemLanguages.h"
#include "engine/services/UrlOpener.h"
#include "engine/services/WallClock.h"

namespace {

// The page preloads the content here, and the font at the path the renderer looks for first.
constexpr const char* kContent = "/content";
constexpr const char* kData = "/data";

struct WebGame {
  engine::Platform platform;
  engine::SystemClock clock;
  engine::SdlSystemLanguages languages;
  engine::SdlUrlOpener browser;
  std::unique_ptr<engine::EventLogAnalytics> analytics;
  std::unique_ptr<engine::PrefsStore> store;
  std::unique_ptr<engine::SdlWindow> window;
  std::unique_ptr<engine::SdlRenderer> renderer;
  std::unique_ptr<engine::SdlAudioDevice> audio;
  std::unique_ptr<app::GameSession> session;
  double lastMs = 0.0;
  bool drewOnce = false;
};

// Tells the page how the start went; it shows its error page for a failure.
void Report(bool ok, const char* what) {
  EM_ASM(
      {
        if (Module.tidepawStarted) Module.tidepawStarted($0, UTF8ToString($1));
      },
      ok, what);
}

void Frame(void* arg) {
  WebGame& game = *static_cast<WebGame*>(arg);
  game.window->PumpEvents(game.platform);
  const double now = emscripten_get_now();
  // The page gets no frames while it is hidden; the first one back must not jump the game ahead.
  const float dt = static_cast<float>(std::min((now - game.lastMs) / 1000.0, 0.1));
  game.lastMs = now;
  game.session->Scene().Tick(dt);
  if (!game.drewOnce) {
    game.drewOnce = true;
    EM_ASM({
      if (Module.tidepawFirstFrame) Module.tidepawFirstFrame();
    });
  }
}

bool Start(WebGame& game) {
  game.platform.version = TIDEPAW_VERSION;
  game.platform.SetClock(game.clock);
  game.platform.SetLanguages(game.languages);
  game.platform.SetUrls(game.browser);
  for (const std::string& fault :
       game.platform.texts.Load(std::filesystem::path(kContent) / "locale", app::LocaleCodes()))
    std::cerr << "tidepaw: " << fault << "\n";
  game.analytics = std::make_unique<engine::EventLogAnalytics>(
      std::filesystem::path(kData) / "analytics.jsonl", game.platform.Clock(), game.platform.version);
  game.platform.SetAnalytics(*game.analytics);

  engine::DataDirectory::Outcome outcome = engine::DataDirectory::Outcome::Failed;
  game.store = engine::SqlitePrefsStore::Open(kData, &outcome);
  if (!game.store) {
    std::cerr << "tidepaw: progress will not be saved in this run\n";
    game.store = std::make_unique<engine::MemoryPrefsStore>();
  }

  game.window = engine::SdlWindow::Open(540, 960, "Tidepaw");
  if (!game.window) {
    Report(false, "the page could not open its drawing surface (WebGL)");
    return false;
  }
  game.renderer =
      engine::SdlRenderer::ForWindow(game.window->Handle(), std::filesystem::path(kContent) / "sprites");
  if (!game.renderer) {
    Report(false, "the page could not start drawing (WebGL)");
    return false;
  }
  game.platform.SetRenderer(*game.renderer);
  game.window->PumpEvents(game.platform);
  game.audio = std::make_unique<engine::SdlAudioDevice>(std::filesystem::path(kContent) / "sounds");
  game.platform.SetAudio(*game.audio);

  game.session = std::make_unique<app::GameSession>(kContent, *game.store, game.platform, 1);
  if (!game.session->Ok()) {
    for (const auto& fault : game.session->Faults()) std::cerr << "  " << fault.ToString() << "\n";
    Report(false, "the game's content has faults");
    return false;
  }
  game.lastMs = emscripten_get_now();
  Report(true, "");
  return true;
}

}  // namespace

int main() {
  // Lives as long as the page: the frame callback keeps using it after main returns.
  auto* game = new WebGame;
  if (!Start(*game)) return 1;
  emscripten_set_main_loop_arg(Frame, game, 0, false);
  return 0;
}
