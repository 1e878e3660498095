#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/GameSession.h"
#include "bench/Frame.h"
#include "bench/ShippedContent.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/render/SdlRenderer.h"
#include "game/ui/UIWindowBehaviour.h"

namespace tidepaw_bench {
namespace {

constexpr int kFramesPerRound = 240;
constexpr double kBudgetMs = 1000.0 / 60.0;

enum class Screen { Island, EnergyPanel, Consent };

// The shipped game left alone on one screen, drawn by the software renderer at a given size:
// each round times 240 frames one by one, and the counters give the median and the 99th
// percentile frame as shares of a 60 Hz frame's 16.7 ms.
void SoftwareFrameShare(benchmark::State& state, Screen screen, int width, int height) {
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
  // The frames of the opening itself belong to other benchmarks.
  for (int i = 0; i < 60; ++i) scene.Tick(kFrame);
  std::vector<double> frames;
  for (auto _ : state) {
    for (int i = 0; i < kFramesPerRound; ++i) {
      const auto start = std::chrono::steady_clock::now();
      scene.Tick(kFrame);
      frames.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::sort(frames.begin(), frames.end());
  const auto at = [&](double share) { return frames[static_cast<std::size_t>(share * (frames.size() - 1))]; };
  state.counters["p50_share"] = at(0.50) / kBudgetMs;
  state.counters["p99_share"] = at(0.99) / kBudgetMs;
  state.counters["worst_share"] = frames.back() / kBudgetMs;
  state.SetLabel("software, the game left alone, shares of 16.7 ms");
}

void SoftwareFrameIsland(benchmark::State& state) { SoftwareFrameShare(state, Screen::Island, 540, 960); }
BENCHMARK(SoftwareFrameIsland)->Unit(benchmark::kMillisecond)->Iterations(1);
void SoftwareFrameEnergyPanel(benchmark::State& state) {
  SoftwareFrameShare(state, Screen::EnergyPanel, 540, 960);
}
BENCHMARK(SoftwareFrameEnergyPanel)->Unit(benchmark::kMillisecond)->Iterations(1);
void SoftwareFrameConsent(benchmark::State& state) { SoftwareFrameShare(state, Screen::Consent, 540, 960); }
BENCHMARK(SoftwareFrameConsent)->Unit(benchmark::kMillisecond)->Iterations(1);
void SoftwareFrameIslandLarge(benchmark::State& state) {
  SoftwareFrameShare(state, Screen::Island, 1080, 1920);
}
BENCHMARK(SoftwareFrameIslandLarge)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tidepaw_bench
