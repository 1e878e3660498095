/*
 * Checks when the mover starts, stops and refuses to walk, and that it tells of each change once.
 * Its stopped flag and its events are static, so they outlast a scene, and the tests must hold
 * even when an earlier island has left them set. A destination set between frames takes effect as
 * the following frames run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/game/character/CatFixture.h"

namespace game_test {
namespace {

using engine::Vec3;

// Counts the mover's announcements and checks, on every frame, that a change of state is told
// exactly once and nothing is told without one.
class MoverLog {
 public:
  Heard<> stops{game::AIMover::OnStoped};
  Heard<> starts{game::AIMover::OnGoing};

  // Samples the flag and both counts around one step. The sum does not tell a stop from a start,
  // so the tests compare the totals as well.
  void Frame(CatIsland& island) {
    const std::size_t stopsBefore = stops.Count();
    const std::size_t startsBefore = starts.Count();
    const bool wasStopped = game::AIMover::IsStoped;
    island.Step();
    const bool changed = wasStopped != game::AIMover::IsStoped;
    EXPECT_EQ(stops.Count() - stopsBefore + starts.Count() - startsBefore, changed ? 1u : 0u)
        << "at " << island.Scene().Time();
  }
};

TEST(Mover, AnnouncesTheStopInTheFirstFrameAndThenEachChangeOnce) {
  CatIsland island;
  MoverLog log;
  log.Frame(island);
  EXPECT_EQ(log.stops.Count(), 1u);
  EXPECT_EQ(log.starts.Count(), 0u);

  island.Mover().SetDestination({1.0f, 2.0f, 0.0f});
  for (int frame = 0; frame < 40; ++frame) log.Frame(island);
  island.Mover().SetDestination({-1.0f, -2.0f, 0.0f});
  for (int frame = 0; frame < 40; ++frame) log.Frame(island);

  // One start for each walk, and one stop for each plus the stop of the first frame.
  EXPECT_EQ(log.starts.Count(), 2u);
  EXPECT_EQ(log.stops.Count(), 3u);
  EXPECT_TRUE(game::AIMover::IsStoped);
}

TEST(Mover, EveryNewSceneStartsWithAStopThoughTheLastSceneEndedStanding) {
  auto first = std::make_unique<CatIsland>();
  first->Step();
  ASSERT_TRUE(game::AIMover::IsStoped);
  // The first island is torn down before the next is built. The flag was true here, so it must be
  // false again before the next scene's first frame, or the stop there would be told without a
  // change.
  first.reset();

  CatIsland next;
  MoverLog log;
  log.Frame(next);
  EXPECT_EQ(log.stops.Count(), 1u);
}

TEST(Mover, WhileMovingIsOffDestinationsAreRefusedAndNotAnnounced) {
  CatIsland island;
  Heard<Vec3> destinations(game::AIMover::OnNewDestination);
  island.Step();
  island.Mover().MoveSwitcher(false);
  island.Mover().SetDestination({1.0f, 2.0f, 0.0f});
  // These frames give a destination taken by mistake the time to show as movement in the check of
  // the position below.
  island.WalkUntilStopped(1.0f);
  EXPECT_EQ(destinations.Count(), 0u);
  EXPECT_LT(CatIsland::Distance(island.CatAt(), CatIsland::kCatStart), 1e-4f);

  island.Mover().MoveSwitcher(true);
  island.Mover().SetDestination({1.0f, 2.0f, 0.0f});
  // The refused destination is not kept for later: switching moving on again brings a single
  // announcement, that of the second call.
  EXPECT_EQ(destinations.Values(), (std::vector<Vec3>{{1.0f, 2.0f, 0.0f}}));
  ASSERT_TRUE(island.WalkUntilStopped());
  EXPECT_LT(CatIsland::Distance(island.CatAt(), {1.0f, 2.0f, 0.0f}), 0.1f);
}

TEST(Mover, StopMovingEndsTheWalkWhereTheCatStandsEvenWhileMovingIsOff) {
  CatIsland island;
  island.Step();
  island.Mover().SetDestination({1.0f, 2.0f, 0.0f});
  island.Step();
  EXPECT_FALSE(island.Mover().IsComing()) << "the path still ends far ahead";

  island.Mover().isCanMove = false;
  island.Mover().StopMoving();
  // Read with no frame in between: StopMoving ends the path at once, even with the flag off.
  EXPECT_TRUE(island.Mover().IsComing());
  ASSERT_TRUE(island.WalkUntilStopped(1.0f));
  EXPECT_GT(CatIsland::Distance(island.CatAt(), {1.0f, 2.0f, 0.0f}), 1.0f);
}

}  // namespace
}  // namespace game_test
