#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/Frame.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/HeadlessScene.h"

namespace tidepaw_bench {
namespace {

class Marker : public engine::Component {};

// Destroys every child of one parent, first to last, one call each, then frees them in a frame:
// what clearing a long list of slot views or drops does.
void DestroySiblings(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::unique_ptr<tidepaw_test::HeadlessScene> scene;
  std::vector<engine::SceneObject*> children;
  for (auto _ : state) {
    // Building the scene and tearing the previous one down are not measured.
    state.PauseTiming();
    scene = std::make_unique<tidepaw_test::HeadlessScene>();
    engine::SceneObject& parent = scene->CreateObject("Parent");
    children.clear();
    for (int i = 0; i < count; ++i) {
      engine::SceneObject& child = scene->CreateObject("Child", &parent);
      child.Add<Marker>();
      children.push_back(&child);
    }
    // The first activations are not part of it.
    scene->Tick(kFrame);
    state.ResumeTiming();
    for (engine::SceneObject* child : children) scene->Destroy(*child);
    scene->Tick(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(DestroySiblings)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

class Listener : public engine::Component {
 public:
  void OnPing() {}
};

// Many owners subscribe to one event and leave it in the order they came, as views do when a
// panel closes.
void EventRemove(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  tidepaw_test::HeadlessScene scene;
  std::vector<Listener*> listeners;
  for (int i = 0; i < count; ++i) listeners.push_back(&scene.CreateObject("L").Add<Listener>());
  engine::Event<> event;
  for (auto _ : state) {
    for (Listener* listener : listeners) event.Add(listener, &Listener::OnPing);
    for (Listener* listener : listeners) event.Remove(listener, &Listener::OnPing);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(EventRemove)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tidepaw_bench
