#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>

#include "bench/Frame.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Collider2D.h"
#include "tests/HeadlessScene.h"

namespace tidepaw_bench {
namespace {

using engine::Vec2;
using engine::Vec3;

void AddOval(engine::Scene& scene, std::string name, Vec3 center, Vec2 size) {
  engine::SceneObject& object = scene.CreateObject(std::move(name));
  object.SetLocalPosition(center);
  object.SetLocalScale({size.x, size.y, 1.0f});
  object.Add<engine::CircleCollider2D>().walkable = true;
}

// Returns the box so that the caller can mark it walkable or an obstacle. Its extent goes into the
// collider, not into the object's scale as for the ovals.
engine::BoxCollider2D& AddBox(engine::Scene& scene, std::string name, Vec3 center, Vec2 size,
                              float rotation = 0.0f) {
  engine::SceneObject& object = scene.CreateObject(std::move(name));
  object.SetLocalPosition(center);
  object.SetLocalRotation(rotation);
  auto& box = object.Add<engine::BoxCollider2D>();
  box.size = size;
  return box;
}

void AddObstacle(engine::Scene& scene, std::string name, Vec3 center, Vec2 size) {
  AddBox(scene, std::move(name), center, size).navObstacle = true;
}

void AddBridge(engine::Scene& scene, std::string name, Vec2 from, Vec2 to) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  // Converted from radians to degrees. From (-1.2, 1.2) to (0.9, 2.0) the box is about 2.25 long,
  // turned about 20.9 degrees and centred on (-0.15, 1.6).
  const float degrees = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
  AddBox(scene, std::move(name), {(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f, 0.0f},
         {std::hypot(dx, dy), 0.9f}, degrees)
      .walkable = true;
}

// The home island with its house and shed, the cat's starting ground.
void AddHome(engine::Scene& scene) {
  AddOval(scene, "Home", {-5.0f, -0.3f, 0.0f}, {9.0f, 7.0f});
  AddObstacle(scene, "House", {-6.6f, 1.8f, 0.0f}, {2.2f, 2.0f});
  AddObstacle(scene, "Shed", {-3.6f, -2.0f, 0.0f}, {1.4f, 1.2f});
}

// The bridges reach Lighthouse from Home only by way of ClayCove; Meadow hangs off Home alone.
void AddOtherIslands(engine::Scene& scene) {
  AddOval(scene, "Meadow", {4.2f, 2.6f, 0.0f}, {7.2f, 4.6f});
  AddOval(scene, "ClayCove", {3.6f, -3.1f, 0.0f}, {6.0f, 3.4f});
  AddOval(scene, "Lighthouse", {9.2f, -1.6f, 0.0f}, {3.2f, 4.8f});
  AddBridge(scene, "HomeMeadow", {-1.2f, 1.2f}, {0.9f, 2.0f});
  AddBridge(scene, "HomeCove", {-1.3f, -2.0f}, {0.9f, -2.8f});
  AddBridge(scene, "CoveLighthouse", {6.3f, -2.9f}, {7.9f, -2.4f});
}

// One whole rebuild: gathering the colliders, rasterising, the Detour tile and its swap.
void MeasureRebuild(benchmark::State& state, engine::Scene& scene) {
  auto& surface = scene.CreateObject("Nav").Add<engine::NavSurface>();
  scene.Tick(kFrame);
  // The skip does not return, but the loop below then runs no iterations, so an empty mesh is
  // never timed.
  if (surface.PolygonCount() == 0) state.SkipWithError("the islands made no mesh");
  for (auto _ : state) surface.Rebuild();
  state.counters["polygons"] = surface.PolygonCount();
}

void NavBuildHomeIsland(benchmark::State& state) {
  tidepaw_test::HeadlessScene scene;
  AddHome(scene);
  MeasureRebuild(state, scene);
}
BENCHMARK(NavBuildHomeIsland)->Unit(benchmark::kMillisecond);

void NavBuildFourIslands(benchmark::State& state) {
  tidepaw_test::HeadlessScene scene;
  AddHome(scene);
  AddOtherIslands(scene);
  MeasureRebuild(state, scene);
}
BENCHMARK(NavBuildFourIslands)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tidepaw_bench
