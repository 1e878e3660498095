#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/GameSession.h"
#include "bench/Frame.h"
#include "bench/ShippedContent.h"
#include "bench/SoftwareScreen.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "game/bag/Inventory.h"
#include "game/craft/Bench.h"
#include "game/craft/CraftBuildingPanel.h"
#include "game/craft/CraftItemButton.h"
#include "game/windows/UIWindowBehaviour.h"

namespace tidepaw_bench {
namespace {

// The real home island on the memory store with the Workbench making planks from a full input;
// whenever the bench stops (its plank stack full), it is emptied and refilled outside the timing.
// Drawn by the given renderer, or by none.
struct ProducingWorkbench {
  explicit ProducingWorkbench(engine::Renderer* renderer = nullptr) {
    platform.display = {540, 960, 1.0f};
    if (renderer) platform.SetRenderer(*renderer);
    session = StartReturningPlayer(store, platform);
    if (!session->Ok()) return;
    session->Scene().Tick(kFrame);
    workbench = session->Scene().FindByPath("World/Home/Workbench");
    if (workbench != nullptr) {
      bench = workbench->Get<game::Bench>();
      opener = workbench->Get<game::UIWindowBehaviour>();
    }
    if (bench == nullptr || opener == nullptr || bench->recipes.empty()) return;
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

  // Keeps the bench going between frames, outside the timing.
  void KeepProducing(benchmark::State& state) {
    if (bench->isCrafting) return;
    state.PauseTiming();
    Refill();
    state.ResumeTiming();
  }

  // What a tap on the Workbench ends in, once the cat has reached it.
  void OpenWindow() { opener->OpenCraftWindow(workbench); }

  // The window open now, or none.
  game::CraftBuildingPanel* Panel() const {
    return session->Scene().FindFirstActive<game::CraftBuildingPanel>();
  }

  // Closes the open window as its close button does, and runs the frame that frees it.
  void CloseWindow() {
    for (engine::SceneObject* at = &Panel()->Object(); at != nullptr; at = at->Parent())
      if (game::UIWindowBehaviour* window = at->Get<game::UIWindowBehaviour>()) {
        window->CloseWindow();
        break;
      }
    session->Scene().Tick(kFrame);
  }

  engine::Platform platform;
  engine::MemoryPrefsStore store;
  std::unique_ptr<app::GameSession> session;
  engine::SceneObject* workbench = nullptr;
  game::Bench* bench = nullptr;
  game::UIWindowBehaviour* opener = nullptr;
  const game::ItemData* plank = nullptr;
  const game::ItemData* wood = nullptr;
};

void HomeIslandFrameWorkbench(benchmark::State& state) {
  ProducingWorkbench world;
  if (world.bench == nullptr || !world.bench->isCrafting)
    return state.SkipWithError("the Workbench does not run");
  for (auto _ : state) {
    world.session->Scene().Tick(kFrame);
    world.KeepProducing(state);
  }
  state.SetLabel("Workbench making planks, null renderer");
}
BENCHMARK(HomeIslandFrameWorkbench)->Unit(benchmark::kMicrosecond);

// The same frame with the bench window open over the island: its cells, its list of recipes and
// its progress bar moving.
void BenchWindowFrame(benchmark::State& state, engine::SdlRenderer* renderer, const char* label) {
  ProducingWorkbench world(renderer);
  if (world.bench == nullptr || !world.bench->isCrafting)
    return state.SkipWithError("the Workbench does not run");
  world.OpenWindow();
  if (world.Panel() == nullptr) return state.SkipWithError("the bench window did not open");
  world.session->Scene().Tick(kFrame);
  const Rasterisations counted(state, renderer);
  for (auto _ : state) {
    world.session->Scene().Tick(kFrame);
    world.KeepProducing(state);
  }
  state.SetLabel(label);
}

void BenchWindowFrameHeadless(benchmark::State& state) {
  BenchWindowFrame(state, nullptr, "Workbench making planks, window open, null renderer");
}
BENCHMARK(BenchWindowFrameHeadless)->Unit(benchmark::kMicrosecond);

void BenchWindowFrameSoftware(benchmark::State& state) {
  SoftwareScreen screen;
  BenchWindowFrame(state, screen.renderer.get(), "Workbench making planks, window open, 540x960 software");
}
BENCHMARK(BenchWindowFrameSoftware)->Unit(benchmark::kMillisecond);

// From the tap's end to the window on screen: the template copied under the main canvas, the
// bench shown in it (recipe, cells, list) and the frame that lays it out and draws it. Closing it
// and the frame that frees it run outside the timing.
void OpenBenchWindow(benchmark::State& state, engine::SdlRenderer* renderer, const char* label) {
  ProducingWorkbench world(renderer);
  if (world.bench == nullptr) return state.SkipWithError("the Workbench did not load");
  const Rasterisations counted(state, renderer);
  for (auto _ : state) {
    world.OpenWindow();
    world.session->Scene().Tick(kFrame);
    state.PauseTiming();
    if (world.Panel() == nullptr) return state.SkipWithError("the bench window did not open");
    world.CloseWindow();
    state.ResumeTiming();
  }
  state.SetLabel(label);
}

void OpenBenchWindowHeadless(benchmark::State& state) {
  OpenBenchWindow(state, nullptr, "copy, first layout, null renderer");
}
BENCHMARK(OpenBenchWindowHeadless)->Unit(benchmark::kMicrosecond);

void OpenBenchWindowSoftware(benchmark::State& state) {
  SoftwareScreen screen;
  OpenBenchWindow(state, screen.renderer.get(), "copy, first layout, first frame, 540x960 software");
}
BENCHMARK(OpenBenchWindowSoftware)->Unit(benchmark::kMillisecond);

// One plank into the bag with the window open: the tap on the product cell takes the bench's one
// plank, in one store batch, so the bag's view of it and the window's cells are redrawn; then the
// frame that shows it. Outside the timing the plank leaves the bag again, the bench is given a
// new one and a frame shows that, so each round starts from the same screen.
void OneUnitIntoBag(benchmark::State& state, engine::Renderer* renderer, const char* label) {
  ProducingWorkbench world(renderer);
  if (world.bench == nullptr || !world.bench->isCrafting)
    return state.SkipWithError("the Workbench does not run");
  world.OpenWindow();
  game::Inventory* bag = game::Inventory::Instance;
  if (world.Panel() == nullptr || bag == nullptr) return state.SkipWithError("the bench window did not open");
  world.session->Scene().Tick(kFrame);
  for (auto _ : state) {
    state.PauseTiming();
    world.bench->outputItems->ItemTakeMaxStack(world.plank, true);
    world.bench->outputItems->ItemAdd(world.plank, 1);
    world.bench->onItemsChange.Raise();
    world.session->Scene().Tick(kFrame);
    game::CraftItemButton* product = nullptr;
    for (const auto& cell : world.Panel()->InputCraftButtons())
      if (cell && !cell->CanAdd) product = cell.Get();
    if (product == nullptr) return state.SkipWithError("the window shows no product cell");
    state.ResumeTiming();
    product->ButtonClick();
    world.session->Scene().Tick(kFrame);
    state.PauseTiming();
    if (!bag->IsCanItemTake(world.plank, 1)) return state.SkipWithError("no plank reached the bag");
    bag->ItemTake(world.plank, 1);
    if (!world.bench->isCrafting) world.Refill();
    state.ResumeTiming();
  }
  state.SetLabel(label);
}

void OneUnitIntoBagWindowOpenHeadless(benchmark::State& state) {
  OneUnitIntoBag(state, nullptr, "cells and bag redrawn, one frame, null renderer");
}
BENCHMARK(OneUnitIntoBagWindowOpenHeadless)->Unit(benchmark::kMicrosecond);

void OneUnitIntoBagWindowOpenSoftware(benchmark::State& state) {
  SoftwareScreen screen;
  OneUnitIntoBag(state, screen.renderer.get(), "cells and bag redrawn, one frame, 540x960 software");
}
BENCHMARK(OneUnitIntoBagWindowOpenSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tidepaw_bench
