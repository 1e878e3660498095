#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/nav/NavTypes.h"
#include "tests/engine/nav/NavFixture.h"

namespace nav_test {
namespace {

using engine::Log;
using engine::PolygonCollider2D;

class NavSurfaceTest : public IslandsTest {};

TEST_F(NavSurfaceTest, BuildsAtTheFirstActivation) {
  // Zero before the tick shows that adding the component builds nothing by itself.
  EXPECT_EQ(surface.PolygonCount(), 0);
  scene.Tick(kFrame);
  EXPECT_GT(surface.PolygonCount(), 0);
}

struct GroundCase {
  const char* where;
  Vec3 point;
  bool onMesh;
};

TEST_F(NavSurfaceTest, OnlyTheGroundClearOfShoresAndObstaclesIsOnTheMesh) {
  scene.Tick(kFrame);
  // The rows come in pairs around a margin: at x = -3 the point y = 1.2 is on the mesh, while y =
  // 0.75 is outside the house yet too near it for an agent's centre.
  const GroundCase cases[] = {
      {"island A", {-4.2f, 1.0f, 0.0f}, true},
      {"island A beside the house", {-3.0f, 1.2f, 0.0f}, true},
      {"island B", kOnB, true},
      {"middle of the bridge", {0.2f, 0.35f, 0.0f}, true},
      {"water north of the bridge", {0.2f, 1.5f, 0.0f}, false},
      {"water far away", {20.0f, -20.0f, 0.0f}, false},
      {"middle of the house", {-3.0f, 0.0f, 0.0f}, false},
      {"just off the house, closer than the agent radius", {-3.0f, 0.75f, 0.0f}, false},
      {"just inside A's shore, closer than the agent radius", {-5.15f, 0.0f, 0.0f}, false},
      {"just off the bridge's side, over water", {0.2f, 0.9f, 0.0f}, false},
  };
  for (const GroundCase& c : cases) EXPECT_EQ(surface.IsOnMesh(c.point), c.onMesh) << c.where;
}

TEST_F(NavSurfaceTest, NearestOnMeshKeepsGroundPointsAndPullsWaterToTheShore) {
  scene.Tick(kFrame);
  // The z of 3 lets the equality also show that a ground point keeps its depth.
  const Vec3 ground{-4.2f, 1.0f, 3.0f};
  EXPECT_EQ(surface.NearestOnMesh(ground), ground);

  // The query lies over water at y = 3. The nearest ground is almost straight below it, so x may
  // drift by no more than 0.2, and z is carried over from the query.
  const Vec3 shore = surface.NearestOnMesh({-3.0f, 3.0f, 3.0f});
  EXPECT_NEAR(shore.x, -3.0f, 0.2f);
  EXPECT_GT(shore.y, 1.3f);
  EXPECT_TRUE(On(islandA, shore));
  EXPECT_EQ(shore.z, 3.0f);
  // Near the mesh is not on it: a hair past its edge is off, a step back is on.
  EXPECT_FALSE(surface.IsOnMesh(shore + Vec3{0.0f, 0.03f, 0.0f}));
  EXPECT_TRUE(surface.IsOnMesh(shore - Vec3{0.0f, 0.05f, 0.0f}));
}

TEST_F(NavSurfaceTest, RebuildFollowsTheShapesActiveNow) {
  scene.Tick(kFrame);
  const Vec3 onBridge{0.2f, 0.35f, 0.0f};
  const Vec3 underTheHouse{-3.0f, 0.0f, 0.0f};
  ASSERT_TRUE(surface.IsOnMesh(onBridge));

  // Through the registered operation, as a scene-data binding would call it.
  engine::TypeRegistry registry;
  engine::RegisterNavTypes(registry);
  const engine::OperationInfo* rebuild = registry.Find("NavSurface")->FindOperation("Rebuild");
  ASSERT_NE(rebuild, nullptr);

  bridge.Hide();
  house.Hide();
  rebuild->call(&surface, {});
  EXPECT_FALSE(surface.IsOnMesh(onBridge));
  EXPECT_TRUE(surface.IsOnMesh(underTheHouse));
  EXPECT_TRUE(surface.IsOnMesh(kOnB));

  bridge.Show();
  house.Show();
  surface.Rebuild();
  EXPECT_TRUE(surface.IsOnMesh(onBridge));
  EXPECT_FALSE(surface.IsOnMesh(underTheHouse));
}

TEST_F(NavSurfaceTest, ConcaveGroundKeepsItsNotch) {
  // Hidden before the first tick, so the first build sees the L as its only shape.
  islandA.Hide();
  islandB.Hide();
  bridge.Hide();
  house.Hide();
  // An L: a 4 x 1 foot and a 1 x 4 upright; the notch between their arms is water.
  auto& ell = scene.CreateObject("Ell").Add<PolygonCollider2D>();
  ell.points = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
  ell.walkable = true;
  scene.Tick(kFrame);

  // An arm is 1 wide, so its middle line is 0.5 from either side and survives the agent radius
  // being taken off.
  EXPECT_TRUE(surface.IsOnMesh({3.5f, 0.5f, 0.0f}));
  EXPECT_TRUE(surface.IsOnMesh({0.5f, 3.5f, 0.0f}));
  EXPECT_FALSE(surface.IsOnMesh({2.5f, 2.5f, 0.0f}));
  // The hull of the L runs along x + y = 5 between the arm ends. This point sums to 3 and lies
  // inside the hull, so it would be on the mesh if the polygon were treated as convex.
  EXPECT_FALSE(surface.IsOnMesh({1.5f, 1.5f, 0.0f}));
}

struct DegenerateCase {
  const char* shape;
  bool obstacle;
  // Must add a collider, because the test then looks one up by its base type and sets the flags on
  // it.
  void (*make)(SceneObject& object);
};

TEST_F(NavSurfaceTest, ADegenerateShapeIsNamedAndLeftOutWhileTheRestBuilds) {
  const DegenerateCase cases[] = {
      {"box without width", false,
       [](SceneObject& o) {
         o.Add<BoxCollider2D>().size = {0.0f, 2.0f};
       }},
      {"circle without radius", false, [](SceneObject& o) { o.Add<CircleCollider2D>().radius = 0.0f; }},
      {"polygon of two points", false,
       [](SceneObject& o) {
         o.Add<PolygonCollider2D>().points = {{0, 0}, {1, 1}};
       }},
      {"polygon crossing itself", false,
       [](SceneObject& o) {
         o.Add<PolygonCollider2D>().points = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
       }},
      {"object squashed flat", false,
       [](SceneObject& o) {
         o.SetLocalScale({1.0f, 0.0f, 1.0f});
         o.Add<CircleCollider2D>();
       }},
      {"obstacle box without height", true,
       [](SceneObject& o) {
         o.Add<BoxCollider2D>().size = {2.0f, 0.0f};
       }},
  };
  for (const DegenerateCase& c : cases) {
    SCOPED_TRACE(c.shape);
    Scene local;
    AddOval(local, "Ground", {0.0f, 0.0f, 0.0f}, {4.0f, 4.0f});
    SceneObject& odd = local.CreateObject("Odd");
    odd.SetLocalPosition({0.5f, 0.5f, 0.0f});
    c.make(odd);
    auto& collider = *odd.Get<Collider2D>();
    collider.walkable = !c.obstacle;
    collider.navObstacle = c.obstacle;
    auto& nav = local.CreateObject("Nav").Add<NavSurface>();

    // The capture starts before the first tick, which is when the surface builds and reports the
    // shape.
    Log::Capture log;
    local.Tick(kFrame);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("'Odd'"), std::string::npos) << log.Errors()[0];
    EXPECT_TRUE(nav.IsOnMesh({-1.0f, -1.0f, 0.0f}));
  }
}

struct BadSurfaceCase {
  const char* what;
  float cellSize;
  bool groundTooNarrow;
};

TEST_F(NavSurfaceTest, NoUsableGroundGivesOneErrorNamingTheSurfaceAndAgentsStandStill) {
  const BadSurfaceCase cases[] = {
      {"no walkable collider", 0.1f, false},
      {"ground narrower than the agents", 0.1f, true},
      {"cell size of zero", 0.0f, true},
  };
  for (const BadSurfaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    Scene local;
    // A collider that is not walkable is no ground.
    AddOval(local, "Rock", {0.0f, 0.0f, 0.0f}, {3.0f, 3.0f}).Get<Collider2D>()->walkable = false;
    if (c.groundTooNarrow) AddBox(local, "Plank", {0.0f, 0.0f, 0.0f}, {6.0f, 0.3f}, false);
    SceneObject& navObject = local.CreateObject("Nav");
    auto& nav = navObject.Add<NavSurface>();
    nav.cellSize = c.cellSize;
    SceneObject& cat = local.CreateObject("Cat");
    cat.SetLocalPosition({-1.0f, 0.0f, 0.0f});
    auto& agent = cat.Add<NavAgent>();

    Log::Capture log;
    local.Tick(kFrame);
    agent.SetDestination({2.0f, 0.0f, 0.0f});
    // The extra frames show that the error is not repeated each frame and that the agent does not
    // creep.
    for (int i = 0; i < 60; ++i) local.Tick(kFrame);

    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("NavSurface on 'Nav'"), std::string::npos) << log.Errors()[0];
    EXPECT_EQ(nav.PolygonCount(), 0);
    EXPECT_FALSE(nav.IsOnMesh({0.0f, 0.0f, 0.0f}));
    // With no mesh to search, the query comes back unchanged, z included.
    EXPECT_EQ(nav.NearestOnMesh({5.0f, 5.0f, 1.0f}), (Vec3{5.0f, 5.0f, 1.0f}));
    EXPECT_EQ(cat.WorldPosition(), (Vec3{-1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(agent.Velocity(), Vec3{});
    EXPECT_EQ(agent.PathEnd(), cat.WorldPosition());
  }
}

}  // namespace
}  // namespace nav_test
