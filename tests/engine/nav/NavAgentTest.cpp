/*
 * Walks agents over small navigation meshes and checks where they go, where they stop and what
 * happens when the ground changes. Most tests use the fixture's two islands and bridge; the others
 * build a scene of their own with simpler ground. The usual order is to add the agent, tick once
 * so that the surface is built and the agent joins the crowd, then set a destination and tick on.
 * Arrival is judged against `PathEnd()`, which can differ from the requested destination when that
 * lies off the mesh or out of reach.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "tests/engine/nav/NavFixture.h"

namespace nav_test {
namespace {

using engine::Log;

class NavAgentTest : public IslandsTest {
 protected:
  bool OnAnyGround(Vec3 point) const { return On(islandA, point) || On(islandB, point) || On(bridge, point); }

  // How far the point is from the house's outline; 0 inside it.
  float DistanceToTheHouse(Vec3 point) const {
    const Vec3 center = house.WorldPosition();
    const Vec2 size = house.Get<BoxCollider2D>()->size;
    // Each axis gives the distance beyond the half size, cut off at 0. From the start (-4.6, 0)
    // that is 1.6 - 0.5 = 1.1 in x and 0 in y, so 1.1 in all. This holds as long as the house is
    // neither rotated nor scaled.
    return std::hypot(std::max(std::abs(point.x - center.x) - size.x * 0.5f, 0.0f),
                      std::max(std::abs(point.y - center.y) - size.y * 0.5f, 0.0f));
  }
};

TEST_F(NavAgentTest, WalksFromIslandAOverTheBridgeToIslandBAndThenStandsStill) {
  NavAgent& cat = AddAgent(kStartOnA);
  scene.Tick(kFrame);
  cat.SetDestination(kOnB);
  EXPECT_EQ(cat.Destination(), kOnB);
  // The path is planned within `SetDestination`, so its end can be read before the next tick.
  EXPECT_LT(FlatDistance(cat.PathEnd(), kOnB), 1e-4f);

  bool alwaysOnGround = true;
  bool arrived = false;
  for (float t = 0.0f; t < 10.0f && !arrived; t += kFrame) {
    scene.Tick(kFrame);
    alwaysOnGround = alwaysOnGround && OnAnyGround(cat.Object().WorldPosition());
    // An agent that has not set off yet also has zero velocity, but the path's end is then far
    // away, so the start is not taken for an arrival.
    arrived = Arrived(cat);
  }
  ASSERT_TRUE(arrived);
  EXPECT_TRUE(alwaysOnGround);
  EXPECT_TRUE(On(islandB, cat.Object().WorldPosition()));

  const Vec3 rest = cat.Object().WorldPosition();
  Run(1.0f);
  EXPECT_EQ(cat.Object().WorldPosition(), rest);
  EXPECT_EQ(cat.Velocity(), Vec3{});
}

TEST_F(NavAgentTest, WalksAroundTheObstacleWithoutTouchingItOrTurningItsObject) {
  NavAgent& cat = AddAgent({kStartOnA.x, kStartOnA.y, 2.5f});
  cat.Object().SetLocalRotation(15.0f);
  scene.Tick(kFrame);
  // The straight line from the start at y = 0 runs through the house, which spans x from -3.5 to
  // -2.5, so reaching this point takes a detour.
  const Vec3 pastTheHouse{-1.5f, 0.0f, 0.0f};
  cat.SetDestination(pastTheHouse);

  float closest = 100.0f;
  bool arrived = false;
  for (float t = 0.0f; t < 6.0f && !arrived; t += kFrame) {
    scene.Tick(kFrame);
    closest = std::min(closest, DistanceToTheHouse(cat.Object().WorldPosition()));
    arrived = Arrived(cat);
  }
  ASSERT_TRUE(arrived);
  // The mesh keeps the agent's radius off the house, give or take a cell at its corners.
  EXPECT_GT(closest, cat.radius - surface.cellSize);
  EXPECT_LT(FlatDistance(cat.Object().WorldPosition(), pastTheHouse), cat.stoppingDistance + 1e-4f);
  EXPECT_EQ(cat.Object().WorldPosition().z, 2.5f);
  EXPECT_EQ(cat.Object().LocalRotation(), 15.0f);
}

TEST_F(NavAgentTest, ADestinationInTheWaterEndsThePathAtTheShore) {
  NavAgent& cat = AddAgent(kStartOnA);
  scene.Tick(kFrame);
  // At x = -4 the island's outline lies at about y = 1.57, so this point is in the water, about
  // 1.4 above the shore.
  const Vec3 tap{-4.0f, 3.0f, 0.0f};
  cat.SetDestination(tap);

  EXPECT_EQ(cat.Destination(), tap);
  const Vec3 end = cat.PathEnd();
  EXPECT_TRUE(On(islandA, end));
  EXPECT_LT(FlatDistance(end, surface.NearestOnMesh(tap)), 1e-3f);
  EXPECT_LT(FlatDistance(end, tap), 2.0f);
  ASSERT_TRUE(RunUntilArrived(cat, 5.0f));
  EXPECT_TRUE(On(islandA, cat.Object().WorldPosition()));
}

TEST_F(NavAgentTest, WithoutTheBridgeIslandBIsOutOfReachAndTheAgentStaysOnA) {
  NavAgent& cat = AddAgent(kStartOnA);
  scene.Tick(kFrame);
  bridge.Hide();
  surface.Rebuild();

  cat.SetDestination(kOnB);
  EXPECT_TRUE(On(islandA, cat.PathEnd()));
  EXPECT_FALSE(On(islandB, cat.PathEnd()));
  ASSERT_TRUE(RunUntilArrived(cat, 6.0f));
  EXPECT_TRUE(On(islandA, cat.Object().WorldPosition()));

  // The same agent still walks its own island as before.
  const Vec3 south{-3.5f, -1.2f, 0.0f};
  cat.SetDestination(south);
  EXPECT_LT(FlatDistance(cat.PathEnd(), south), 1e-4f);
  ASSERT_TRUE(RunUntilArrived(cat, 5.0f));
  EXPECT_LE(FlatDistance(cat.Object().WorldPosition(), south), cat.stoppingDistance);
}

TEST_F(NavAgentTest, ARebuildMidWalkTurnsTheAgentToTheNearestReachablePoint) {
  NavAgent& cat = AddAgent(kStartOnA);
  scene.Tick(kFrame);
  cat.SetDestination(kOnB);
  Run(0.5f);
  ASSERT_NE(cat.Velocity(), Vec3{});

  bridge.Hide();
  surface.Rebuild();
  // No tick lies between the rebuild and these checks: `Rebuild` itself has to plan the new path,
  // and the agent keeps its motion through it.
  EXPECT_TRUE(On(islandA, cat.PathEnd()));
  EXPECT_NE(cat.Velocity(), Vec3{});
  ASSERT_TRUE(RunUntilArrived(cat, 6.0f));
  EXPECT_TRUE(On(islandA, cat.Object().WorldPosition()));
}

TEST_F(NavAgentTest, AnAgentLeftOnAVanishedBridgeIsPutOnTheNearestGround) {
  // The middle of the bridge, halfway between (-1.2, 0.1) and (1.6, 0.6) and clear of both
  // islands.
  NavAgent& cat = AddAgent({0.2f, 0.35f, 0.0f});
  scene.Tick(kFrame);
  bridge.Hide();
  surface.Rebuild();

  const Vec3 at = cat.Object().WorldPosition();
  EXPECT_TRUE(On(islandA, at) || On(islandB, at));
  EXPECT_EQ(cat.Velocity(), Vec3{});
  cat.SetDestination(kOnB);
  // Either island is accepted above. From A the path ends on A, since the bridge is gone, and that
  // counts as arrival too.
  ASSERT_TRUE(RunUntilArrived(cat, 5.0f));
}

// Set by code past what scene data allows: the crowd's neighbour search once stalled on it.
TEST_F(NavAgentTest, AHugeRadiusSetByCodeIsCappedAndTheAgentsStillWalk) {
  NavAgent& cat = AddAgent(kStartOnA);
  NavAgent& dog = AddAgent(kOnB, "Dog");
  cat.radius = 1e6f;
  dog.radius = 1e6f;
  cat.SetDestination({-4.0f, 1.0f, 0.0f});
  Run(1.0f);
  EXPECT_TRUE(On(islandA, cat.Object().WorldPosition()));
  EXPECT_TRUE(On(islandB, dog.Object().WorldPosition()));
}

struct SpeedCase {
  float speed;
  float acceleration;
};

TEST_F(NavAgentTest, CoversItsSpeedInASecondOnceUpToSpeed) {
  const SpeedCase cases[] = {{3.5f, 20.0f}, {1.5f, 20.0f}, {3.5f, 8.0f}};
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed) + ", acceleration " + std::to_string(c.acceleration));
    Scene local;
    AddBox(local, "Strip", {0.0f, 0.0f, 0.0f}, {16.0f, 2.0f}, false);
    local.CreateObject("Nav").Add<NavSurface>();
    SceneObject& object = local.CreateObject("Cat");
    object.SetLocalPosition({-7.0f, 0.0f, 0.0f});
    auto& cat = object.Add<NavAgent>();
    cat.speed = c.speed;
    cat.acceleration = c.acceleration;
    local.Tick(kFrame);
    cat.SetDestination({7.0f, 0.0f, 0.0f});

    // The slowest start needs 3.5 / 8 = 0.44 seconds, or about 27 ticks, so 45 are enough to reach
    // full speed. All 105 ticks cover at most about 6.1 of the 14 units, which keeps braking at
    // the goal out of the measurement.
    for (int i = 0; i < 45; ++i) local.Tick(kFrame);
    const Vec3 before = object.WorldPosition();
    for (int i = 0; i < 60; ++i) local.Tick(kFrame);
    const float covered = FlatDistance(object.WorldPosition(), before);
    EXPECT_GT(covered, 0.9f * c.speed);
    EXPECT_LT(covered, 1.05f * c.speed);
    EXPECT_NEAR(std::hypot(cat.Velocity().x, cat.Velocity().y), c.speed, 0.1f * c.speed);
  }
}

TEST_F(NavAgentTest, AStandingAgentIsNotPushedByAWalkerRunningIntoIt) {
  Scene local;
  // Too narrow for two: the walker cannot pass the one standing in its way.
  AddBox(local, "Plank", {0.0f, 0.0f, 0.0f}, {12.0f, 1.0f}, false);
  local.CreateObject("Nav").Add<NavSurface>();
  // Stays at the default position, the origin, right on the walker's route from x = -5 to 5.
  SceneObject& sitter = local.CreateObject("Sitter");
  auto& sitting = sitter.Add<NavAgent>();
  SceneObject& walker = local.CreateObject("Walker");
  walker.SetLocalPosition({-5.0f, 0.0f, 0.0f});
  walker.Add<NavAgent>().SetDestination({5.0f, 0.0f, 0.0f});
  local.Tick(kFrame);
  const Vec3 seat = sitter.WorldPosition();

  bool stayed = true;
  for (int i = 0; i < 240; ++i) {
    local.Tick(kFrame);
    stayed = stayed && sitter.WorldPosition() == seat && sitting.Velocity() == Vec3{};
  }
  EXPECT_TRUE(stayed);
  // The walker must have come close, or the sitter was never put to the test, and it must still be
  // on the near side.
  EXPECT_GT(walker.WorldPosition().x, -1.0f);
  EXPECT_LT(walker.WorldPosition().x, seat.x);
}

TEST_F(NavAgentTest, ADestinationAtItsOwnPositionStopsItWhereItStands) {
  NavAgent& cat = AddAgent(kStartOnA);
  scene.Tick(kFrame);
  cat.SetDestination(kOnB);
  Run(0.6f);
  ASSERT_NE(cat.Velocity(), Vec3{});

  const Vec3 here = cat.Object().WorldPosition();
  cat.SetDestination(here);
  EXPECT_EQ(cat.Velocity(), Vec3{});
  EXPECT_EQ(cat.PathEnd(), here);
  Run(1.0f);
  EXPECT_EQ(cat.Object().WorldPosition(), here);
  EXPECT_EQ(cat.Velocity(), Vec3{});
}

TEST_F(NavAgentTest, MovesOnlyAtFixedStepsSoAnyFrameRateReplaysTheSameWalk) {
  // The shortest frame comes first because it fills the reference; a frame that ran two fixed
  // steps would leave a gap there, and `at` throws on a missing step.
  const float frames[] = {1.0f / 60.0f, 1.0f / 24.0f, 0.05f};
  // Where the agent stands after each fixed step of the walk, at the first frame rate.
  std::map<std::uint64_t, Vec3> reference;
  for (const float frame : frames) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    Scene local;
    AddOval(local, "IslandA", {-3.0f, 0.0f, 0.0f}, {4.5f, 3.5f});
    local.CreateObject("Nav").Add<NavSurface>();
    SceneObject& object = local.CreateObject("Cat");
    object.SetLocalPosition(kStartOnA);
    auto& cat = object.Add<NavAgent>();
    local.Tick(frame);
    cat.SetDestination({-1.5f, 1.0f, 0.0f});
    // Counting starts once the destination is set, so a step number means the same moment of the
    // walk at every frame rate.
    const std::uint64_t start = local.FixedStepCount();
    while (local.FixedStepCount() < start + 60) {
      local.Tick(frame);
      const std::uint64_t step = local.FixedStepCount() - start;
      if (frame == frames[0]) {
        reference[step] = object.WorldPosition();
      } else if (step <= 60) {
        // A longer frame can run past step 60, where the reference may hold nothing, so later
        // steps are not compared.
        EXPECT_EQ(object.WorldPosition(), reference.at(step)) << "after fixed step " << step;
      }
    }
  }
  // Guards against agreement between agents that never moved.
  EXPECT_GT(FlatDistance(reference.at(60), kStartOnA), 1.0f);
}

TEST_F(NavAgentTest, AnAgentMadeBeforeTheSurfaceInTheWaterJoinsOnTheShore) {
  Scene local;
  SceneObject& object = local.CreateObject("Cat");
  object.SetLocalPosition({-3.0f, 3.0f, 0.0f});
  auto& cat = object.Add<NavAgent>();
  // Given before there is a mesh to plan on; the agent has to keep it until it joins, as the
  // arrival below shows.
  cat.SetDestination({-4.0f, 0.0f, 0.0f});
  SceneObject& ground = AddOval(local, "IslandA", {-3.0f, 0.0f, 0.0f}, {4.5f, 3.5f});
  local.CreateObject("Nav").Add<NavSurface>();

  local.Tick(kFrame);
  EXPECT_TRUE(On(ground, object.WorldPosition()));
  // Qualified because the fixture's member of the same name hides the free function that takes a
  // scene.
  ASSERT_TRUE(nav_test::RunUntilArrived(local, cat, 5.0f));
  EXPECT_LE(FlatDistance(object.WorldPosition(), {-4.0f, 0.0f, 0.0f}), cat.stoppingDistance);
}

TEST_F(NavAgentTest, AHiddenOrDestroyedAgentLeavesItsPlaceInTheCrowd) {
  const bool destroys[] = {false, true};
  for (const bool destroy : destroys) {
    SCOPED_TRACE(destroy ? "destroyed" : "hidden");
    Scene local;
    AddOval(local, "IslandA", {-3.0f, 0.0f, 0.0f}, {4.5f, 3.5f});
    // With room for one agent, the second can join only if the first has given up its place.
    local.CreateObject("Nav").Add<NavSurface>().maxAgents = 1;
    SceneObject& firstObject = local.CreateObject("First");
    firstObject.SetLocalPosition(kStartOnA);
    firstObject.Add<NavAgent>();
    local.Tick(kFrame);

    if (destroy)
      local.Destroy(firstObject);
    else
      firstObject.Hide();
    SceneObject& second = local.CreateObject("Second");
    second.SetLocalPosition(kStartOnA);
    auto& cat = second.Add<NavAgent>();
    // Opened before the tick in which the second agent joins, since a refusal would be logged
    // there.
    Log::Capture log;
    local.Tick(kFrame);
    cat.SetDestination({-1.5f, 0.0f, 0.0f});
    for (int i = 0; i < 30; ++i) local.Tick(kFrame);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_GT(second.WorldPosition().x, kStartOnA.x + 0.5f);
  }
}

TEST_F(NavAgentTest, AFullCrowdTurnsTheNextAgentAwayWithOneErrorNamingIt) {
  surface.maxAgents = 1;
  // Creation order decides who gets the single place: First joins, Second is turned away.
  NavAgent& first = AddAgent(kStartOnA, "First");
  NavAgent& second = AddAgent({-4.0f, -1.0f, 0.0f}, "Second");
  Log::Capture log;
  scene.Tick(kFrame);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("'Second'"), std::string::npos) << log.Errors()[0];

  first.SetDestination({-1.5f, 0.0f, 0.0f});
  second.SetDestination({-1.5f, -1.0f, 0.0f});
  Run(1.0f);
  EXPECT_GT(first.Object().WorldPosition().x, kStartOnA.x + 0.5f);
  EXPECT_EQ(second.Object().WorldPosition(), (Vec3{-4.0f, -1.0f, 0.0f}));
  EXPECT_EQ(second.Velocity(), Vec3{});
}

TEST_F(NavAgentTest, AgentsStandStillOnceTheirSurfaceIsDestroyed) {
  NavAgent& cat = AddAgent(kStartOnA);
  scene.Tick(kFrame);
  cat.SetDestination(kOnB);
  Run(0.3f);
  scene.Destroy(navObject);
  scene.Tick(kFrame);

  const Vec3 at = cat.Object().WorldPosition();
  EXPECT_EQ(cat.Velocity(), Vec3{});
  cat.SetDestination({-1.5f, 0.0f, 0.0f});
  Run(0.5f);
  EXPECT_EQ(cat.Object().WorldPosition(), at);
  // An agent must also be removable after its surface; getting through this tick is the whole
  // check.
  scene.Destroy(cat.Object());
  scene.Tick(kFrame);
}

}  // namespace
}  // namespace nav_test
