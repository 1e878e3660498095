/*
 * Follows a reward from request to payment. A request by items or by index shows an advert and
 * becomes pending, GetReward() reports the view, and the payment comes half a second later. The
 * tests vary the order and number of these calls and read the result from the bag, the counters of
 * rewards 1 and 2, and the store's journal.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/rewards/RewardFixture.h"

namespace game_test {
namespace {

TEST(RewardController, TheFirstAdvertIsAskedForLoadAdDelaySecondsAfterStart) {
  RewardWorld world;
  // After 22 steps nothing is asked for; two more complete the 3 s delay.
  world.Advance(2.75f);
  EXPECT_EQ(world.loads, 0);
  world.Advance(0.25f);
  EXPECT_EQ(world.loads, 1);
}

TEST(RewardController, AnItemRewardIsPaidAfterTheDelayAsOneChangeAndTheNextAdvertIsAskedFor) {
  RewardWorld world;
  // Lets the load that follows the start happen first, so it is not mixed up with the loads
  // counted below.
  world.Advance(3.0f);
  world.controller->ShowItems({{&world.world.items.wood, 5}, {&world.world.items.stone, 3}});
  EXPECT_EQ(world.shows, 1);
  EXPECT_TRUE(world.controller->IsRewardPending());

  world.controller->GetReward();
  // Three frames of the half-second wait pass unpaid and the fourth pays. Clearing the journal
  // between them leaves just the paying frame's writes to judge.
  world.Advance(0.375f);
  EXPECT_EQ(world.Bag(world.world.items.wood), 0);
  world.ClearJournal();
  world.Advance(0.125f);
  EXPECT_EQ(world.Bag(world.world.items.wood), 5);
  EXPECT_EQ(world.Bag(world.world.items.stone), 3);
  EXPECT_TRUE(world.WritesWereOneChange());
  EXPECT_FALSE(world.controller->IsRewardPending());

  // One load loadAdDelay after the report, one after the payment: the provider takes both.
  const int before = world.loads;
  // The report came 0.5 s before the payment, so this reaches 3 s after the report, and the next
  // half second reaches 3 s after the payment.
  world.Advance(2.5f);
  EXPECT_EQ(world.loads, before + 1);
  world.Advance(0.5f);
  EXPECT_EQ(world.loads, before + 2);
}

TEST(RewardController, ASecondReportOfOneViewPaysNothing) {
  RewardWorld world;
  world.controller->ShowItems({{&world.world.items.wood, 5}});
  world.controller->GetReward();
  world.controller->GetReward();
  world.Advance(1.0f);
  // The second report came during the payment wait; this one comes after the payment, when nothing
  // is pending.
  world.controller->GetReward();
  world.Advance(1.0f);
  EXPECT_EQ(world.Bag(world.world.items.wood), 5);
}

TEST(RewardController, AViewNeverReportedPaysNothingAndTheNextRequestReplacesIt) {
  RewardWorld world;
  world.controller->ShowItems({{&world.world.items.wood, 5}});
  world.Advance(10.0f);
  EXPECT_EQ(world.Bag(world.world.items.wood), 0);

  world.controller->ShowReward(1);
  world.controller->GetReward();
  world.Advance(1.0f);
  EXPECT_EQ(world.paid1, 1);
  EXPECT_EQ(world.Bag(world.world.items.wood), 0);
}

TEST(RewardController, AnIndexOutsideTheListShowsNoAdvertAndWritesOneError) {
  // The list holds three rewards, so 3 is the first index past its end.
  for (const int index : {-1, 3, 1000}) {
    RewardWorld world;
    engine::Log::Capture log;
    world.controller->ShowReward(index);
    EXPECT_EQ(world.shows, 0) << index;
    EXPECT_EQ(log.Errors().size(), 1u) << index;
    // A refused index must leave nothing pending that a report could pay.
    world.controller->GetReward();
    world.Advance(1.0f);
    EXPECT_EQ(world.paid1 + world.paid2 + world.Bag(world.world.items.wood), 0) << index;
  }
}

TEST(RewardController, TheLaterOfTwoRequestsIsTheOnePaid) {
  RewardWorld world;
  world.controller->ShowItems({{&world.world.items.wood, 5}});
  world.controller->ShowReward(2);
  world.controller->GetReward();
  world.Advance(1.0f);
  EXPECT_EQ(world.paid2, 1);
  EXPECT_EQ(world.Bag(world.world.items.wood), 0);
}

TEST(RewardController, ARequestMadeDuringThePaymentWaitStaysPendingAndPaysItsOwnItems) {
  RewardWorld world;
  world.controller->ShowItems({{&world.world.items.wood, 5}});
  world.controller->GetReward();
  // Arrives while the wood is still waiting to be paid. That payment must neither take these items
  // along nor clear the new request.
  world.controller->ShowItems({{&world.world.items.stone, 2}});
  world.Advance(1.0f);
  EXPECT_EQ(world.Bag(world.world.items.wood), 5);
  EXPECT_EQ(world.Bag(world.world.items.stone), 0);
  EXPECT_TRUE(world.controller->IsRewardPending());

  world.controller->GetReward();
  world.Advance(1.0f);
  EXPECT_EQ(world.Bag(world.world.items.stone), 2);
  EXPECT_EQ(world.Bag(world.world.items.wood), 5);
}

TEST(RewardController, AnEmptyItemRewardGivesNothing) {
  RewardWorld world;
  world.controller->ShowItems({});
  world.controller->GetReward();
  world.Advance(1.0f);
  EXPECT_TRUE(game_test::Contents(*world.bag) == (Slots{"", "", "", ""}));
}

}  // namespace
}  // namespace game_test
