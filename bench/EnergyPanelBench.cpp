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
#include "game/food/EnergyPanel.h"
#include "game/food/FoodChooseButton.h"
#include "game/windows/UIWindowBehaviour.h"

namespace tidepaw_bench {
namespace {

// The shipped game with a hungry cat and a full bag: eight stacks, six of them food, so the panel
// lists eight buttons that can be tapped and draws their icons. Drawn by the given renderer, or by
// none.
struct HungryCat {
  explicit HungryCat(engine::Renderer* renderer = nullptr) {
    platform.display = {540, 960, 1.0f};
    if (renderer) platform.SetRenderer(*renderer);
    store.SetText("bag", "12,4,6,3,2,1,30,20,Berries,Apple,Corn,Fish,Baked Fish,Berry Pie,Axe,Wood");
    store.SetInt("energy", 0);
    session = StartReturningPlayer(store, platform);
    if (!session->Ok()) return;
    session->Scene().Tick(kFrame);
    if (engine::SceneObject* plus = session->Scene().FindByPath("Canvas/EnergyBar/Plus"))
      opener = plus->Get<game::UIWindowBehaviour>();
  }

  // What a tap on the "+" of the energy bar ends in.
  void Open() { opener->OpenWindow(); }
  game::EnergyPanel* Panel() const { return session->Scene().FindFirstActive<game::EnergyPanel>(); }
  void Close() {
    Panel()->Object().Get<game::UIWindowBehaviour>()->CloseWindow();
    session->Scene().Tick(kFrame);
  }

  engine::Platform platform;
  engine::MemoryPrefsStore store;
  std::unique_ptr<app::GameSession> session;
  game::UIWindowBehaviour* opener = nullptr;
};

// From the tap to the panel on screen: the window copied under the main canvas, its first
// activation (the tray read, a button per bag slot) and the frame that lays it out and draws it.
// Closing it and the frame that frees it run outside the timing.
void OpenEnergyPanel(benchmark::State& state, engine::SdlRenderer* renderer, const char* label) {
  HungryCat game(renderer);
  if (game.opener == nullptr) return state.SkipWithError("the energy bar has no \"+\" that opens a window");
  const Rasterisations counted(state, renderer);
  for (auto _ : state) {
    game.Open();
    game.session->Scene().Tick(kFrame);
    state.PauseTiming();
    if (game.Panel() == nullptr) return state.SkipWithError("the energy panel did not open");
    game.Close();
    state.ResumeTiming();
  }
  state.SetLabel(label);
}

void OpenEnergyPanelHeadless(benchmark::State& state) {
  OpenEnergyPanel(state, nullptr, "copy, first activation, first layout, null renderer");
}
BENCHMARK(OpenEnergyPanelHeadless)->Unit(benchmark::kMicrosecond);

void OpenEnergyPanelSoftware(benchmark::State& state) {
  SoftwareScreen screen;
  OpenEnergyPanel(state, screen.renderer.get(), "copy, first activation, first frame, 540x960 software");
}
BENCHMARK(OpenEnergyPanelSoftware)->Unit(benchmark::kMillisecond);

// A frame with the panel open and nothing changing, to set the tray change against.
void EnergyPanelFrame(benchmark::State& state, engine::SdlRenderer* renderer, const char* label) {
  HungryCat game(renderer);
  if (game.opener == nullptr) return state.SkipWithError("the energy bar has no \"+\" that opens a window");
  game.Open();
  game.session->Scene().Tick(kFrame);
  if (game.Panel() == nullptr) return state.SkipWithError("the energy panel did not open");
  const Rasterisations counted(state, renderer);
  for (auto _ : state) game.session->Scene().Tick(kFrame);
  state.SetLabel(label);
}

void EnergyPanelFrameSoftware(benchmark::State& state) {
  SoftwareScreen screen;
  EnergyPanelFrame(state, screen.renderer.get(), "panel open, nothing changing, 540x960 software");
}
BENCHMARK(EnergyPanelFrameSoftware)->Unit(benchmark::kMillisecond);

// One tray change with the panel open: a single tap's unit of berries from the bag onto the tray
// (one store batch, the bag's view and every panel button made anew) and the frame that shows it.
// Outside the timing the tray gives it back and a frame shows that.
void OneTrayChange(benchmark::State& state, engine::SdlRenderer* renderer, const char* label) {
  HungryCat game(renderer);
  if (game.opener == nullptr) return state.SkipWithError("the energy bar has no \"+\" that opens a window");
  game.Open();
  game.session->Scene().Tick(kFrame);
  game::EnergyPanel* panel = game.Panel();
  if (panel == nullptr || game::Inventory::Instance == nullptr)
    return state.SkipWithError("the energy panel did not open");
  game.session->Scene().Tick(kFrame);
  const Rasterisations counted(state, renderer);
  for (auto _ : state) {
    game::FoodChooseButton::OnOneClick.Raise(game::Inventory::Instance->items.front());
    game.session->Scene().Tick(kFrame);
    state.PauseTiming();
    if (panel->EnergyInBuffer() != 5) return state.SkipWithError("no berry reached the tray");
    panel->ReturnAllFood();
    game.session->Scene().Tick(kFrame);
    state.ResumeTiming();
  }
  state.SetLabel(label);
}

void OneTrayChangeHeadless(benchmark::State& state) {
  OneTrayChange(state, nullptr, "one unit onto the tray, buttons remade, one frame, null renderer");
}
BENCHMARK(OneTrayChangeHeadless)->Unit(benchmark::kMicrosecond);

void OneTrayChangeSoftware(benchmark::State& state) {
  SoftwareScreen screen;
  OneTrayChange(state, screen.renderer.get(),
                "one unit onto the tray, buttons remade, one frame, 540x960 software");
}
BENCHMARK(OneTrayChangeSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tidepaw_bench
