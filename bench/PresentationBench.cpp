#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/GameSession.h"
#include "bench/Frame.h"
#include "bench/ShippedContent.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/DiskRasterCache.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiRect.h"
#include "game/bag/Inventory.h"
#include "game/widgets/InventoryItemUI.h"

namespace tidepaw_bench {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The real game on the memory store with a bag holding a few stacks and a tool, drawn by the
// software renderer the screenshots use.
struct InventoryScreen {
  InventoryScreen() {
    platform.display = {kWidth, kHeight, 1.0f};
    store.SetText("bag", "5,3,12,30,Wood,Stone,Berries,Axe");
    renderer = engine::SdlRenderer::Offscreen(kWidth, kHeight, kContent / "sprites");
    platform.SetRenderer(*renderer);
    session = std::make_unique<app::GameSession>(kContent, store, platform, 1);
    if (session->Ok()) session->Scene().Tick(kFrame);
  }

  // Where a slot view shows on screen.
  engine::Vec2 SlotOnScreen(int slot) const {
    const auto& view = *game::Inventory::Instance->GetUIItems()[static_cast<std::size_t>(slot)];
    const engine::Box box = view.Object().Get<engine::UiRect>()->LocalBox();
    const engine::Vec3 centre = view.Object().LocalToWorld({box.x + box.w / 2, box.y + box.h / 2, 0.0f});
    return engine::Camera::Main(session->Scene())->WorldToScreen(centre);
  }

  // The software renderer needs SDL's video but no display.
  ScopedEnv videoDriver{"SDL_VIDEODRIVER", "dummy"};
  engine::Platform platform;
  engine::MemoryPrefsStore store;
  std::unique_ptr<engine::SdlRenderer> renderer;
  std::unique_ptr<app::GameSession> session;
};

void InventoryScreenFrameSoftware(benchmark::State& state) {
  InventoryScreen screen;
  if (!screen.session->Ok()) return state.SkipWithError("the content did not load");
  for (auto _ : state) screen.session->Redraw();
  state.SetLabel("540x960, software renderer");
}
BENCHMARK(InventoryScreenFrameSoftware)->Unit(benchmark::kMillisecond);

// Pointer down on a stack, a few moves, the drop on the next slot, and the frames that carry it,
// including the bag's rebuild. The stack goes back and forth so every round does the same work.
void DragOneStack(benchmark::State& state) {
  InventoryScreen screen;
  if (!screen.session->Ok()) return state.SkipWithError("the content did not load");
  // A null drawing keeps the figure to the game's own work.
  engine::NullRenderer nothing;
  screen.platform.SetRenderer(nothing);
  engine::Input& input = screen.platform.input;
  int from = 0;
  for (auto _ : state) {
    const int to = from == 0 ? 5 : 0;
    const engine::Vec2 a = screen.SlotOnScreen(from);
    const engine::Vec2 b = screen.SlotOnScreen(to);
    input.Push({0, engine::PointerPhase::Down, a.x, a.y});
    screen.session->Scene().Tick(kFrame);
    for (int step = 1; step <= 4; ++step) {
      input.Push({0, engine::PointerPhase::Move, a.x + (b.x - a.x) * step / 4, a.y + (b.y - a.y) * step / 4});
      screen.session->Scene().Tick(kFrame);
    }
    input.Push({0, engine::PointerPhase::Up, b.x, b.y});
    screen.session->Scene().Tick(kFrame);
    from = to;
  }
  state.SetLabel("6 frames, pointer down to drop");
}
BENCHMARK(DragOneStack)->Unit(benchmark::kMicrosecond);

// From nothing to the first frame shown: SDL, the window, the renderer, the content, the scene
// and one frame; before it, as the baseline, a bare SDL window that clears and shows one frame.
void BareSdlWindowFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth,
                                          kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawColor(renderer, 91, 179, 207, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}
BENCHMARK(BareSdlWindowFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// The game's start as a player meets it: the window's sprite cache in a folder of its own, warm
// (every sprite kept by an earlier start) or emptied before each start (the first after an install).
void StartToFirstFrame(benchmark::State& state, bool warm) {
  char pattern[] = "/tmp/tidepaw-start-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return state.SkipWithError("no temporary folder");
  const std::filesystem::path folder = pattern;
  engine::DiskRasterCache cache(folder / "cache");
  const auto start = [&] {
    engine::Platform platform;
    engine::MemoryPrefsStore store;
    auto window = engine::SdlWindow::Open(engine::WindowPlace::Centred(kWidth, kHeight), "Tidepaw");
    if (!window) return false;
    auto renderer = engine::SdlRenderer::ForWindow(window->Handle(), kContent / "sprites", &cache);
    platform.SetRenderer(*renderer);
    window->PumpEvents(platform);
    app::GameSession session(kContent, store, platform, 1);
    session.Scene().Tick(kFrame);
    return session.Ok();
  };
  if (warm && !start()) return state.SkipWithError("no window could be opened");
  for (auto _ : state) {
    if (!warm) {
      state.PauseTiming();
      std::filesystem::remove_all(folder / "cache");
      state.ResumeTiming();
    }
    if (!start()) return state.SkipWithError("no window could be opened");
  }
  std::filesystem::remove_all(folder);
}

void StartToFirstFrame(benchmark::State& state) { StartToFirstFrame(state, true); }
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
void StartToFirstFrameColdCache(benchmark::State& state) { StartToFirstFrame(state, false); }
BENCHMARK(StartToFirstFrameColdCache)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tidepaw_bench
