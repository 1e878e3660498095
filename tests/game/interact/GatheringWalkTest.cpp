/*
 * Checks that walking off breaks gathering at once while the damage done so far stays on the tree.
 * The fixture steps, taps the tree and runs until work begins, so tests start with a busy tree and
 * count time from there.
 */
#include <gtest/gtest.h>

#include "game/interact/GatheredInteractables.h"
#include "tests/game/character/CatFixture.h"

namespace game_test {
namespace {

using engine::Vec3;

// The cat walks to a tree and starts chopping; the tests then walk it away. Times are counted
// from the frame the work began, so hits fall 1.5, 3.0 and 4.5 s after it.
class GatheringWalk : public ::testing::Test {
 protected:
  GatheringWalk() : island({"Axe:10", "", "", ""}) {
    island.Step();
    // The tap only sends the cat off. The wait for work to begin stops at 10 seconds of game time,
    // so a cat that never arrives cannot hang the test.
    island.Tap(tree.Object().WorldPosition());
    while (!tree.IsGathering() && island.Scene().Time() < 10.0f) island.Step();
    startedAt = island.Scene().Time();
  }

  void RunFor(float seconds) { island.RunUntil(startedAt + seconds); }
  void WalkAway() { island.Tap({-1.0f, -1.0f, 0.0f}); }
  int Axe() { return island.Held(island.world.items.axe); }

  CatIsland island;
  game::GatheredInteractables& tree = island.AddTree();
  float startedAt = 0.0f;
};

TEST_F(GatheringWalk, WalkingAwayAfterTwoOfThreeHitsAndComingBackFinishesWithOneMoreHit) {
  ASSERT_TRUE(tree.IsGathering());
  RunFor(3.0f);
  ASSERT_EQ(tree.Health(), 1);

  WalkAway();
  EXPECT_FALSE(tree.IsGathering());
  EXPECT_EQ(island.CountOf("Indicator"), 0u);
  ASSERT_TRUE(island.WalkUntilStopped());
  island.RunUntil(island.Scene().Time() + 5.0f);
  EXPECT_EQ(tree.Health(), 1) << "the damage stays while the cat is away";

  island.Tap(tree.Object().WorldPosition());
  ASSERT_TRUE(island.WalkUntilStopped());
  ASSERT_TRUE(tree.IsGathering());
  // Work restarts with a full wait: the one hit left lands 1.5 seconds after the return, making 3
  // axe units and 6 energy spent over both visits.
  const float back = island.Scene().Time();
  island.RunUntil(back + 1.5f);

  EXPECT_EQ(island.Held(island.world.items.wood), 3);
  EXPECT_EQ(island.Plays("chop"), 3);
  EXPECT_EQ(Axe(), 7);
  EXPECT_EQ(island.Energy().currentEnergy, 94);
  EXPECT_EQ(tree.Health(), 3);
}

TEST_F(GatheringWalk, SettingOffDuringTheWaitCancelsThatHitAndTakesTheIndicatorAway) {
  RunFor(1.5f);
  ASSERT_EQ(tree.Health(), 2);
  // Halfway between the hits at 1.5 and 3.0; running on to 4.0 passes the cancelled one.
  RunFor(2.25f);

  WalkAway();
  RunFor(4.0f);

  EXPECT_EQ(tree.Health(), 2);
  EXPECT_EQ(island.Energy().currentEnergy, 98);
  EXPECT_EQ(Axe(), 9);
  EXPECT_EQ(island.Plays("chop"), 1);
  EXPECT_EQ(island.CountOf("Indicator"), 0u);
  EXPECT_TRUE(tree.IsCanInteract());
}

}  // namespace
}  // namespace game_test
