#include <benchmark/benchmark.h>

#include <cstddef>
#include <iterator>

#include "bench/Frame.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/HeadlessScene.h"

namespace tidepaw_bench {
namespace {

// Children per object at each level: 8 + 32 + 160 + 800 objects, four levels deep.
constexpr int kFanOut[] = {8, 4, 5, 5};

constexpr int CountObjects() {
  int total = 0;
  int level = 1;
  for (int children : kFanOut) total += level *= children;
  return total;
}
constexpr int kObjects = CountObjects();
static_assert(kObjects == 1000);

// Stands for the many small behaviours of a scene, each touching only its own object per frame.
class Spinner : public engine::Component {
 protected:
  void Update() override { Object().SetLocalRotation(Object().LocalRotation() + 1.0f); }
};

void Grow(engine::Scene& scene, engine::SceneObject* parent, std::size_t level) {
  if (level == std::size(kFanOut)) return;
  for (int i = 0; i < kFanOut[level]; ++i) {
    engine::SceneObject& object = scene.CreateObject("Node", parent);
    object.Add<Spinner>();
    Grow(scene, &object, level + 1);
  }
}

void SceneTick(benchmark::State& state) {
  tidepaw_test::HeadlessScene scene;
  Grow(scene, nullptr, 0);
  // The first frame runs the first activations; only from the next one does every object update.
  scene.Tick(kFrame);
  for (auto _ : state) scene.Tick(kFrame);
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(SceneTick)->Unit(benchmark::kMicrosecond);

class Surface : public engine::Component {};

// A lookup of the one component of its type, which sits on the last of the 1,000 objects: the
// way an agent finds its navigation surface.
void FindFirstActive(benchmark::State& state) {
  tidepaw_test::HeadlessScene scene;
  Grow(scene, nullptr, 0);
  scene.CreateObject("Surface").Add<Surface>();
  scene.Tick(kFrame);
  for (auto _ : state) benchmark::DoNotOptimize(scene.FindFirstActive<Surface>());
}
BENCHMARK(FindFirstActive)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tidepaw_bench
