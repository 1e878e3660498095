// The game in a browser page: the same session as the desktop's window, driven by the page's
// frame callback instead of a loop, so that no frame blocks the page.
#include <emscripten.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FrameLoop.h"
#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "app/WindowFrames.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/prefs/BrowserStorage.h"
#include "engine/prefs/DocumentPrefsStore.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/services/EventLogAnalytics.h"
#include "engine/services/StoredEventLog.h"
#include "engine/services/SystemLanguages.h"
#include "engine/services/UrlOpener.h"
#include "engine/services/WallClock.h"
#include "engine/ui/UiRect.h"

namespace {

// The page preloads the content here, and the font at the path the renderer looks for first.
constexpr const char* kContent = "/content";
// The sounds' package, fetched after the first frame, unpacks here.
constexpr const char* kArrivingSounds = "/sounds-arriving";
// The save lives in the browser's storage under this name; the page's files go in memory here.
constexpr const char* kSaveName = "tidepaw.save";
// The event log beside it, its last events only.
constexpr const char* kEventsName = "tidepaw.events";
constexpr std::size_t kMaxEvents = 1000;
constexpr const char* kData = "/data";
// A play given to the page (index.html?play=NAME) is written here by the page before the start,
// and runs on a save of its own in memory, from empty, as the desktop's plays start from empty.
constexpr const char* kPlays = "/plays";
constexpr const char* kPlayData = "/play-data";

struct WebGame {
  engine::Platform platform;
  engine::SystemClock clock;
  engine::SdlSystemLanguages languages;
  engine::SdlUrlOpener browser;
  engine::BrowserStorage storage;
  std::unique_ptr<engine::StoredEventLog> analytics;
  std::unique_ptr<engine::PrefsStore> store;
  std::unique_ptr<engine::SdlWindow> window;
  std::unique_ptr<engine::SdlRenderer> renderer;
  std::unique_ptr<engine::SdlAudioDevice> audio;
  std::unique_ptr<app::GameSession> session;
  std::unique_ptr<app::WindowFrames> frames;
  bool drewOnce = false;
  // The milliseconds Start took, and of those the game session's construction.
  double startMs = 0.0;
  double sessionMs = 0.0;
  // What frames cost since the driver last asked: their count and the milliseconds they took.
  int framesTimed = 0;
  double frameMsTotal = 0.0;
};

WebGame* runningGame = nullptr;

// The local time as a damaged save's name carries it, YYYYMMDD-HHMMSS.
std::string Stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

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
  const double began = emscripten_get_now();
  if (!app::RunFrame(*game.session, *game.frames)) {
    emscripten_cancel_main_loop();
    return;
  }
  game.frameMsTotal += emscripten_get_now() - began;
  ++game.framesTimed;
  if (!game.drewOnce) {
    game.drewOnce = true;
    // Where the game's own start goes, for bench/README.md.
    std::cout << "tidepaw: the start took " << static_cast<int>(game.sessionMs)
              << " ms to read the content and build "
              << "the scene, " << static_cast<int>(game.startMs - game.sessionMs)
              << " ms for the window and the rest, " << static_cast<int>(emscripten_get_now() - began)
              << " ms for the first frame" << std::endl;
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
  game.analytics =
      std::make_unique<engine::StoredEventLog>([&game] { return game.storage.Load(kEventsName); },
                                               [&game](std::string_view text) {
                                                 std::string problem;
                                                 return game.storage.Save(kEventsName, text, problem);
                                               },
                                               game.platform.Clock(), game.platform.version, kMaxEvents);
  game.platform.SetAnalytics(*game.analytics);

  game.store = engine::DocumentPrefsStore::Open(game.storage, kSaveName, Stamp());

  game.window = engine::SdlWindow::Open(engine::WindowPlace::Centred(540, 960), "Tidepaw");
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
  game.platform.SetWindow(*game.window);
  game.window->PumpEvents(game.platform);
  game.audio = std::make_unique<engine::SdlAudioDevice>(std::filesystem::path(kContent) / "sounds");
  game.platform.SetAudio(*game.audio);

  const double sessionBegan = emscripten_get_now();
  game.session = std::make_unique<app::GameSession>(kContent, *game.store, game.platform, 1);
  game.sessionMs = emscripten_get_now() - sessionBegan;
  if (!game.session->Ok()) {
    for (const auto& fault : game.session->Faults()) std::cerr << "  " << fault.ToString() << "\n";
    Report(false, "the game's content has faults");
    return false;
  }
  game.frames = std::make_unique<app::WindowFrames>(*game.window, game.platform, std::nullopt);
  Report(true, "");
  return true;
}

// A play runs headless, on the null backends, the same code as the desktop's --script, frame by
// frame from the page's frame callback, and says how it went on the console, where the test
// driver reads it.
struct WebPlay {
  std::string name;
  std::ifstream script;
  engine::Platform platform;
  std::unique_ptr<engine::EventLogAnalytics> analytics;
  engine::MemoryPrefsStore store;
  std::unique_ptr<app::GameSession> session;
  std::unique_ptr<engine::SdlRenderer> camera;
  std::unique_ptr<app::ScriptRunner> runner;
};

bool Screenshot(WebPlay& play, const std::filesystem::path& shot) {
  if (!play.camera)
    play.camera =
        engine::SdlRenderer::Offscreen(play.platform.display.pixelWidth, play.platform.display.pixelHeight,
                                       std::filesystem::path(kContent) / "sprites");
  if (!play.camera) return false;
  engine::Renderer& previous = play.platform.GetRenderer();
  play.platform.SetRenderer(*play.camera);
  play.session->Redraw();
  play.platform.SetRenderer(previous);
  return play.camera->SaveScreenshot(shot);
}

// As many of the play's frames as fit in a few milliseconds, so the page stays responsive.
void PlayFrames(void* arg) {
  WebPlay& play = *static_cast<WebPlay*>(arg);
  constexpr double kBudgetMs = 12.0;
  const double began = emscripten_get_now();
  while (emscripten_get_now() - began < kBudgetMs) {
    if (app::RunFrame(*play.session, *play.runner)) continue;
    std::cout << "tidepaw: play " << play.name << (play.runner->ExitCode() ? " failed" : " passed")
              << std::endl;
    emscripten_cancel_main_loop();
    return;
  }
}

bool StartPlay(WebPlay& play) {
  play.platform.version = TIDEPAW_VERSION;
  const std::filesystem::path file = std::filesystem::path(kPlays) / (play.name + ".play");
  play.script.open(file);
  if (!play.script) {
    std::cout << "tidepaw: play " << play.name << " failed: " << file.string() << " cannot be read"
              << std::endl;
    return false;
  }
  for (const std::string& fault :
       play.platform.texts.Load(std::filesystem::path(kContent) / "locale", app::LocaleCodes()))
    std::cerr << "tidepaw: " << fault << "\n";
  play.analytics = std::make_unique<engine::EventLogAnalytics>(
      std::filesystem::path(kPlayData) / "analytics.jsonl", play.platform.Clock(), play.platform.version);
  play.platform.SetAnalytics(*play.analytics);
  play.session = std::make_unique<app::GameSession>(kContent, play.store, play.platform, 1);
  if (!play.session->Ok()) {
    for (const auto& fault : play.session->Faults()) std::cerr << "  " << fault.ToString() << "\n";
    std::cout << "tidepaw: play " << play.name << " failed: the content has faults" << std::endl;
    return false;
  }
  play.runner = std::make_unique<app::ScriptRunner>(
      *play.session, [&play](const std::filesystem::path& shot) { return Screenshot(play, shot); });
  play.runner->Start(play.script, file.string(), std::cout);
  return true;
}

}  // namespace

// For the page's test driver: where an object of the running game is, "x y" in the world and
// "x y" on the screen in drawing pixels, then 1 when it is shown in the scene (else 0); "" when
// there is no such object.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tidepaw_position(const char* path) {
  static std::string answer;
  answer.clear();
  if (runningGame == nullptr) return answer.c_str();
  engine::Scene& scene = runningGame->session->Scene();
  const engine::SceneObject* object = scene.FindByPath(path);
  const engine::Camera* camera = engine::Camera::Main(scene);
  if (object == nullptr || camera == nullptr) return answer.c_str();
  engine::Vec3 world = object->WorldPosition();
  // An element is tapped in its middle, a world object in the middle of its collider.
  if (const auto* rect = object->Get<engine::UiRect>()) {
    const engine::Box box = rect->LocalBox();
    world = object->LocalToWorld({box.x + box.w * 0.5f, box.y + box.h * 0.5f, 0.0f});
  } else if (const auto* collider = object->Get<engine::Collider2D>()) {
    const std::vector<engine::Vec2> outline = collider->WorldOutline();
    if (!outline.empty()) {
      const auto [left, right] = std::minmax_element(
          outline.begin(), outline.end(), [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x; });
      const auto [low, high] = std::minmax_element(outline.begin(), outline.end(),
                                                   [](engine::Vec2 a, engine::Vec2 b) { return a.y < b.y; });
      world = {(left->x + right->x) * 0.5f, (low->y + high->y) * 0.5f, world.z};
    }
  }
  const engine::Vec2 screen = camera->WorldToScreen(world);
  answer = std::to_string(world.x) + " " + std::to_string(world.y) + " " + std::to_string(screen.x) + " " +
           std::to_string(screen.y) + (object->IsActiveInScene() ? " 1" : " 0");
  return answer.c_str();
}

// For the page: its sounds are in (web/CMakeLists.txt), so they replace the empty files of their
// names, and the looped clips asked for before them (the music) can start.
extern "C" EMSCRIPTEN_KEEPALIVE void tidepaw_sounds_arrived() {
  const std::filesystem::path sounds = std::filesystem::path(kContent) / "sounds";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(kArrivingSounds, error)) {
    std::filesystem::rename(entry.path(), sounds / entry.path().filename(), error);
    if (error)
      std::cerr << "tidepaw: the sound " << entry.path().filename().string()
                << " did not arrive: " << error.message() << "\n";
  }
  if (runningGame != nullptr && runningGame->audio) runningGame->audio->PlayWaiting();
}

// For the page's test driver: the game time of the running scene, in seconds.
extern "C" EMSCRIPTEN_KEEPALIVE double tidepaw_game_time() {
  return runningGame != nullptr ? runningGame->session->Scene().Time() : 0.0;
}

// For the benchmark: the mean cost of a frame in milliseconds (input, update, drawing) since the
// last call, then starts counting again.
extern "C" EMSCRIPTEN_KEEPALIVE double tidepaw_mean_frame_ms() {
  if (runningGame == nullptr || runningGame->framesTimed == 0) return 0.0;
  const double mean = runningGame->frameMsTotal / runningGame->framesTimed;
  runningGame->framesTimed = 0;
  runningGame->frameMsTotal = 0.0;
  return mean;
}

int main(int argc, char** argv) {
  std::error_code ignored;
  std::filesystem::create_directories(kData, ignored);
  std::filesystem::create_directories(kPlayData, ignored);
  if (argc == 3 && std::string(argv[1]) == "--play") {
    auto* play = new WebPlay;
    play->name = argv[2];
    if (!StartPlay(*play)) return 1;
    emscripten_set_main_loop_arg(PlayFrames, play, 0, false);
    return 0;
  }
  // Lives as long as the page: the frame callback keeps using it after main returns.
  auto* game = new WebGame;
  const double began = emscripten_get_now();
  if (!Start(*game)) return 1;
  game->startMs = emscripten_get_now() - began;
  runningGame = game;
  emscripten_set_main_loop_arg(Frame, game, 0, false);
  return 0;
}
