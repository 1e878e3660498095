#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/GameSession.h"
#include "bench/Frame.h"
#include "bench/ShippedContent.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/render/SdlRenderer.h"
#include "game/windows/UIWindowBehaviour.h"

namespace tidepaw_bench {
namespace {

constexpr int kFramesPerRound = 240;
constexpr double kBudgetMs = 1000.0 / 60.0;

enum class Screen { Island, EnergyPanel, Consent };

// The shipped game on one screen, drawn by the software renderer at a given size, left alone or
// with the cat walking to and fro across the island (the camera following it, so the whole
// picture changes every frame): each round times 240 frames one by one, and the counters give
// the median and the 99th percentile frame as shares of a 60 Hz frame's 16.7 ms.
void SoftwareFrameShare(benchmark::State& state, Screen screen, int width, int height, bool walking) {
  const ScopedEnv videoDriver("SDL_VIDEODRIVER", "dummy");
  auto renderer = engine::SdlRenderer::Offscreen(width, height, kContent / "sprites");
  engine::Platform platform;
  platform.display = {width, height, 1.0f};
  platform.SetRenderer(*renderer);
  engine::MemoryPrefsStore store;
  std::unique_ptr<app::GameSession> session =
      screen == Screen::Consent ? std::make_unique<app::GameSession>(kContent, store, platform, 1)
                                : StartReturningPlayer(store, platform);
  if (!session->Ok()) return state.SkipWithError("the content did not load");
  engine::Scene& scene = session->Scene();
  scene.Tick(kFrame);
  if (screen == Screen::EnergyPanel) {
    engine::SceneObject* plus = scene.FindByPath("Canvas/EnergyBar/Plus");
    if (plus == nullptr) return state.SkipWithError("the energy bar has no \"+\"");
    plus->Get<game::UIWindowBehaviour>()->OpenWindow();
  }
  engine::NavAgent* cat = scene.FindByName("Cat")->Get<engine::NavAgent>();
  const auto step = [&] {
    const engine::Vec3 at = cat->Object().WorldPosition();
    if (walking && cat->Velocity().SqrMagnitude() == 0.0f)
      cat->SetDestination(at.x < 0.0f ? engine::Vec3{3.0f, -3.0f, 0.0f} : engine::Vec3{-3.0f, -2.0f, 0.0f});
    scene.Tick(kFrame);
  };
  // The frames of the opening itself belong to other benchmarks.
  for (int i = 0; i < 60; ++i) step();
  std::vector<double> frames;
  for (auto _ : state) {
    for (int i = 0; i < kFramesPerRound; ++i) {
      const auto start = std::chrono::steady_clock::now();
      step();
      frames.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::sort(frames.begin(), frames.end());
  const auto at = [&](double share) { return frames[static_cast<std::size_t>(share * (frames.size() - 1))]; };
  state.counters["p50_share"] = at(0.50) / kBudgetMs;
  state.counters["p99_share"] = at(0.99) / kBudgetMs;
  state.counters["worst_share"] = frames.back() / kBudgetMs;
  state.SetLabel(walking ? "software, the cat walking, shares of 16.7 ms"
                         : "software, left alone, shares of 16.7 ms");
}

void SoftwareFrameIsland(benchmark::State& state) {
  SoftwareFrameShare(state, Screen::Island, 540, 960, false);
}
BENCHMARK(SoftwareFrameIsland)->Unit(benchmark::kMillisecond)->Iterations(1);
void SoftwareFrameEnergyPanel(benchmark::State& state) {
  SoftwareFrameShare(state, Screen::EnergyPanel, 540, 960, false);
}
BENCHMARK(SoftwareFrameEnergyPanel)->Unit(benchmark::kMillisecond)->Iterations(1);
void SoftwareFrameConsent(benchmark::State& state) {
  SoftwareFrameShare(state, Screen::Consent, 540, 960, false);
}
BENCHMARK(SoftwareFrameConsent)->Unit(benchmark::kMillisecond)->Iterations(1);
void SoftwareFrameIslandLarge(benchmark::State& state) {
  SoftwareFrameShare(state, Screen::Island, 1080, 1920, false);
}
BENCHMARK(SoftwareFrameIslandLarge)->Unit(benchmark::kMillisecond)->Iterations(1);
void SoftwareFrameIslandWalking(benchmark::State& state) {
  SoftwareFrameShare(state, Screen::Island, 540, 960, true);
}
BENCHMARK(SoftwareFrameIslandWalking)->Unit(benchmark::kMillisecond)->Iterations(1);
void SoftwareFrameEnergyPanelWalking(benchmark::State& state) {
  SoftwareFrameShare(state, Screen::EnergyPanel, 540, 960, true);
}
BENCHMARK(SoftwareFrameEnergyPanelWalking)->Unit(benchmark::kMillisecond)->Iterations(1);
void SoftwareFrameIslandLargeWalking(benchmark::State& state) {
  SoftwareFrameShare(state, Screen::Island, 1080, 1920, true);
}
BENCHMARK(SoftwareFrameIslandLargeWalking)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tidepaw_bench
