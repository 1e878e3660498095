#include <benchmark/benchmark.h>

#include <memory>

#include "bench/ShippedContent.h"
#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/TypeRegistry.h"
#include "game/GameTypes.h"
#include "tests/HeadlessScene.h"

namespace tidepaw_bench {
namespace {

// Reading the shipped content folder: every file parsed, every asset read and resolved.
void LoadShippedContent(benchmark::State& state) {
  engine::TypeRegistry registry;
  game::RegisterTypes(registry);
  for (auto _ : state) {
    engine::LoadErrors errors;
    std::unique_ptr<engine::Content> content = engine::Content::Load(kContent, registry, errors);
    benchmark::DoNotOptimize(content.get());
  }
}
BENCHMARK(LoadShippedContent)->Unit(benchmark::kMillisecond);

// The shipped scene's first build, as a launch makes it, without its lifecycle: every object read
// from the data, every reference resolved, every template test-built. The content is loaded
// afresh outside the timing for each iteration.
void FirstBuildShippedScene(benchmark::State& state) {
  engine::TypeRegistry registry;
  game::RegisterTypes(registry);
  for (auto _ : state) {
    state.PauseTiming();
    engine::LoadErrors errors;
    std::unique_ptr<engine::Content> content = engine::Content::Load(kContent, registry, errors);
    auto scene = std::make_unique<tidepaw_test::HeadlessScene>();
    state.ResumeTiming();
    if (!content->BuildScene(*scene, errors, engine::Content::Lifecycle::Skip)) {
      state.SkipWithError(errors.front().ToString().c_str());
      break;
    }
    state.PauseTiming();
    scene.reset();
    content.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(FirstBuildShippedScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tidepaw_bench
