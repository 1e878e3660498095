#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "bench/ChestWorld.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/TypeRegistry.h"
#include "tests/HeadlessScene.h"

namespace tidepaw_bench {
namespace {

// A component that points at another object and at one of its components, as the scene's
// things point at each other.
class Link : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> target;
  engine::Handle<Link> peer;

  static void Describe(engine::TypeBuilder<Link>& type) {
    type.Field("target", &Link::target).Field("peer", &Link::peer);
  }
};

// A content folder whose one island holds `count` objects side by side, each with a Link to two
// others, from the object's own top-level path.
void WriteContent(const std::filesystem::path& directory, int count) {
  std::ofstream file(directory / "scene.json");
  file << R"({"objects": [{"name": "Island", "children": [)";
  for (int i = 0; i < count; ++i) {
    const long long target = (i * 7919LL + 13) % count;
    const long long peer = (i * 104729LL + 7) % count;
    file << (i == 0 ? "" : ",") << R"({"name": "Thing)" << i
         << R"(", "components": [{"type": "Link", "target": "Island/Thing)" << target
         << R"(", "peer": "Island/Thing)" << peer << R"(:Link"}]})";
  }
  file << "]}]}";
}

// A content folder of `count` linked objects, loaded with the Link type.
class LinkedContent {
 public:
  explicit LinkedContent(int count) {
    WriteContent(dir_.Path(), count);
    registry_.AddComponent<Link>("Link");
  }
  std::unique_ptr<engine::Content> Load() {
    engine::LoadErrors errors;
    return engine::Content::Load(dir_.Path(), registry_, errors);
  }

 private:
  TempDir dir_;
  engine::TypeRegistry registry_;
};

// Builds the whole scene, every reference resolved, the lifecycle run: a build after the first,
// as every restart of the game makes.
void BuildSceneWithObjects(benchmark::State& state) {
  LinkedContent folder(static_cast<int>(state.range(0)));
  const std::unique_ptr<engine::Content> content = folder.Load();
  engine::LoadErrors errors;
  for (auto _ : state) {
    std::optional<tidepaw_test::HeadlessScene> scene(std::in_place);
    if (!content->BuildScene(*scene, errors)) {
      state.SkipWithError(errors.front().ToString().c_str());
      break;
    }
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BuildSceneWithObjects)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The first build of freshly loaded content, as the game's start makes it: the data read, every
// path looked up, the build kept for the builds after it.
void FirstBuildSceneWithObjects(benchmark::State& state) {
  LinkedContent folder(static_cast<int>(state.range(0)));
  engine::LoadErrors errors;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<engine::Content> content = folder.Load();
    std::optional<tidepaw_test::HeadlessScene> scene(std::in_place);
    state.ResumeTiming();
    if (!content->BuildScene(*scene, errors)) {
      state.SkipWithError(errors.front().ToString().c_str());
      break;
    }
    state.PauseTiming();
    scene.reset();
    content.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(FirstBuildSceneWithObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tidepaw_bench
