#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/GameSession.h"
#include "bench/Frame.h"
#include "bench/ShippedContent.h"
#include "engine/input/PressRouting.h"
#include "engine/nav/NavAgent.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteView.h"
#include "engine/ui/UiSystem.h"
#include "tests/HeadlessScene.h"

namespace tidepaw_bench {
namespace {

// The real home island on the memory store, the cat walking back and forth across it.
struct WalkingCat {
  explicit WalkingCat(engine::Renderer* renderer) {
    platform.display = {540, 960, 1.0f};
    if (renderer) platform.SetRenderer(*renderer);
    session = std::make_unique<app::GameSession>(kContent, store, platform, 1);
    if (!session->Ok()) return;
    session->Scene().Tick(kFrame);
    agent = session->Scene().FindByName("Cat")->Get<engine::NavAgent>();
  }

  // Keeps the cat on its way between two far points of the island.
  void Frame() {
    const engine::Vec3 at = agent->Object().WorldPosition();
    if (agent->Velocity().SqrMagnitude() == 0.0f)
      agent->SetDestination(at.x < 0.0f ? engine::Vec3{3.0f, -3.0f, 0.0f} : engine::Vec3{-3.0f, -2.0f, 0.0f});
    session->Scene().Tick(kFrame);
  }

  engine::Platform platform;
  engine::MemoryPrefsStore store;
  std::unique_ptr<app::GameSession> session;
  engine::NavAgent* agent = nullptr;
};

void HomeIslandFrameHeadless(benchmark::State& state) {
  WalkingCat world(nullptr);
  if (world.agent == nullptr) return state.SkipWithError("the content did not load");
  for (auto _ : state) world.Frame();
  state.SetLabel("cat walking, null renderer");
}
BENCHMARK(HomeIslandFrameHeadless)->Unit(benchmark::kMicrosecond);

void HomeIslandFrameSoftware(benchmark::State& state) {
  const ScopedEnv videoDriver("SDL_VIDEODRIVER", "dummy");
  auto renderer = engine::SdlRenderer::Offscreen(540, 960, kContent / "sprites");
  WalkingCat world(renderer.get());
  if (world.agent == nullptr) return state.SkipWithError("the content did not load");
  for (auto _ : state) world.Frame();
  state.SetLabel("cat walking, 540x960 software renderer");
}
BENCHMARK(HomeIslandFrameSoftware)->Unit(benchmark::kMillisecond);

// The baseline for the game's frame: a scene with nothing in it, but with the interface and the
// collider presses in its frame as the game has them.
void EmptySceneFrameHeadless(benchmark::State& state) {
  tidepaw_test::HeadlessScene scene;
  engine::UiSystem::Install(scene);
  engine::PressRouting::Install(scene);
  scene.Tick(kFrame);
  for (auto _ : state) scene.Tick(kFrame);
  state.SetLabel("no objects, null renderer");
}
BENCHMARK(EmptySceneFrameHeadless)->Unit(benchmark::kMicrosecond);

// The whole game as a headless run builds it, left alone: every object of the content, the
// interface laid out, nothing drawn.
void GameFrameHeadless(benchmark::State& state) {
  engine::Platform platform;
  platform.display = {540, 960, 1.0f};
  engine::MemoryPrefsStore store;
  app::GameSession session(kContent, store, platform, 1);
  if (!session.Ok()) return state.SkipWithError("the content did not load");
  session.Scene().Tick(kFrame);
  for (auto _ : state) session.Scene().Tick(kFrame);
  state.SetLabel("the shipped content, null renderer");
}
BENCHMARK(GameFrameHeadless)->Unit(benchmark::kMicrosecond);

// The same with many more things in the world than the content has: each extra object shows a
// sprite and runs no per-frame work, so what a frame spends on them is the scene's own keeping.
void GameFrameHeadlessWithObjects(benchmark::State& state) {
  engine::Platform platform;
  platform.display = {540, 960, 1.0f};
  engine::MemoryPrefsStore store;
  app::GameSession session(kContent, store, platform, 1);
  if (!session.Ok()) return state.SkipWithError("the content did not load");
  engine::Scene& scene = session.Scene();
  engine::SceneObject& extra = scene.CreateObject("Extra");
  constexpr int kPerGroup = 100;
  for (int group = 0; group * kPerGroup < state.range(0); ++group) {
    engine::SceneObject& parent = scene.CreateObject("Group", &extra);
    for (int i = 0; i < kPerGroup; ++i) scene.CreateObject("Thing", &parent).Add<engine::SpriteView>();
  }
  scene.Tick(kFrame);
  for (auto _ : state) scene.Tick(kFrame);
  state.SetLabel("the shipped content and extra sprites, null renderer");
}
BENCHMARK(GameFrameHeadlessWithObjects)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tidepaw_bench
