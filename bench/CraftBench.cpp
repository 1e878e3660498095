#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameSession.h"
#include "bench/Frame.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "game/craft/Bench.h"

namespace tidepaw_bench {
namespace {

const std::filesystem::path kContent = TIDEPAW_SOURCE_CONTENT;

// The real home island on the memory store with the Workbench making planks from a full input;
// whenever the bench stops (its plank stack full), it is emptied and refilled outside the timing.
struct ProducingWorkbench {
  ProducingWorkbench() {
    platform.display = {540, 960, 1.0f};
    session = std::make_unique<app::GameSession>(kContent, store, platform, 1);
    if (!session->Ok()) return;
    session->Scene().Tick(kFrame);
    if (engine::SceneObject* object = session->Scene().FindByPath("World/Home/Workbench"))
      bench = object->Get<game::Bench>();
    if (bench == nullptr || bench->recipes.empty()) return;
    plank = bench->recipes.front()->OutputItems.front().ItemData;
    wood = bench->recipes.front()->InputItems.front().ItemData;
    Refill();
  }

  void Refill() {
    bench->outputItems->ItemTakeMaxStack(plank, true);
    while (bench->inputItems->IsCanItemAdd(wood, wood->maxStack))
      bench->inputItems->ItemAdd(wood, wood->maxStack);
    bench->ChooseRecipe();
  }

  engine::Platform platform;
  engine::MemoryPrefsStore store;
  std::unique_ptr<app::GameSession> session;
  game::Bench* bench = nullptr;
  const game::ItemData* plank = nullptr;
  const game::ItemData* wood = nullptr;
};

void HomeIslandFrameWorkbench(benchmark::State& state) {
  ProducingWorkbench world;
  if (world.bench == nullptr || !world.bench->isCrafting)
    return state.SkipWithError("the Workbench does not run");
  for (auto _ : state) {
    world.session->Scene().Tick(kFrame);
    if (world.bench->isCrafting) continue;
    state.PauseTiming();
    world.Refill();
    state.ResumeTiming();
  }
  state.SetLabel("Workbench making planks, null renderer");
}
BENCHMARK(HomeIslandFrameWorkbench)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tidepaw_bench
