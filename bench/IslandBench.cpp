#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "bench/Frame.h"
#include "bench/ShippedContent.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavSurface.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "game/world/IslandOpen.h"

namespace tidepaw_bench {
namespace {

// The opening's puff lasts two seconds of game time; a little more takes in its last frame.
constexpr int kOpeningFrames = 130;

// The real game on the memory store, through its first frame; `bag` is the stored bag and
// `islands` the islands already open.
struct Game {
  Game(const char* bag, std::initializer_list<int> islands) {
    platform.display = {540, 960, 1.0f};
    store.SetText("bag", bag);
    for (const int island : islands) store.SetInt("Island" + std::to_string(island), 1);
    session = std::make_unique<app::GameSession>(kContent, store, platform, 1);
    if (session->Ok()) session->Scene().Tick(kFrame);
  }
  template <class T>
  T* Find(const char* path) {
    engine::SceneObject* object = session->Ok() ? session->Scene().FindByPath(path) : nullptr;
    return object ? object->Get<T>() : nullptr;
  }

  engine::Platform platform;
  engine::MemoryPrefsStore store;
  std::unique_ptr<app::GameSession> session;
};

// The navigation rebuild an opening makes, on the real world with all four islands open.
void IslandRebuildAllOpen(benchmark::State& state) {
  Game game("", {1, 2, 3});
  auto* surface = game.Find<engine::NavSurface>("Play");
  if (surface == nullptr) return state.SkipWithError("the content did not load");
  for (auto _ : state) surface->Rebuild();
  state.counters["polygons"] = surface->PolygonCount();
}
BENCHMARK(IslandRebuildAllOpen)->Unit(benchmark::kMillisecond);

// Buying Lighthouse Point with the other islands open: the frame of the purchase (price, puff,
// content shown, rebuild) and every frame of the puff. Each iteration is a fresh game; its
// worst frame is the time measured, and the worst of all is reported too.
void IslandOpeningWorstFrame(benchmark::State& state) {
  double worstOfAll = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    Game game("8,Brick", {1, 2});
    auto* sign = game.Find<game::IslandOpen>("World/Point/BuySign");
    if (sign == nullptr) {
      state.ResumeTiming();
      return state.SkipWithError("the content did not load");
    }
    engine::Scene& scene = game.session->Scene();
    double worst = 0.0;
    for (int frame = 0; frame < kOpeningFrames; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      if (frame == 0) sign->IslandBuy();
      scene.Tick(kFrame);
      worst =
          std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!sign->IsOpen()) {
      state.ResumeTiming();
      return state.SkipWithError("the island did not open");
    }
    state.SetIterationTime(worst);
    worstOfAll = std::max(worstOfAll, worst);
    state.ResumeTiming();
  }
  state.counters["worst ms"] = worstOfAll * 1000.0;
  state.counters["worst of a 60 Hz frame"] = worstOfAll * 60.0;
}
BENCHMARK(IslandOpeningWorstFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tidepaw_bench
