#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "game/widgets/CluePopUp.h"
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

// The bag had room when the advert was asked for and filled while it played (a node finished, a
// gift was taken): the reward waits in the bag's owed list, the hint over the bag says so, and it
// is paid once, as soon as a slot is free.
TEST(RewardController, AnItemRewardThatFindsTheBagFullWaitsWithItsHintAndIsPaidOnceThereIsRoom) {
  RewardWorld world;
  const game::ItemData& wood = world.world.items.wood;
  const game::ItemData& stone = world.world.items.stone;
  world.controller->inventoryFullPopUp = engine::Template(std::make_shared<HintSource>("BagFull"));
  world.controller->waitingHintKey = "hint.reward_waits";
  world.bag->Object().SetWorldPosition({0.0f, -4.0f, 0.0f});
  world.controller->ShowItems({{&wood, 5}});
  world.bag->ItemAdd(&stone, 60);
  world.controller->GetReward();
  world.bag->ItemAdd(&stone, 20);
  world.Advance(1.0f);

  EXPECT_EQ(world.Bag(wood), 0);
  ASSERT_EQ(world.bag->Owed().size(), 1u);
  EXPECT_EQ(world.world.store.GetText("owedItems"), "5,Wood");
  engine::SceneObject* hint = world.Scene().FindByName("BagFull(Clone)");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->Get<game::CluePopUp>()->clueText->key, "hint.reward_waits");
  EXPECT_EQ(hint->WorldPosition(), world.bag->Object().WorldPosition());
  EXPECT_FALSE(world.controller->IsRewardPending());

  world.controller->GetReward();
  world.Advance(1.0f);
  world.bag->ItemTake(&stone, 20);
  world.Advance(0.25f);
  EXPECT_EQ(world.Bag(wood), 5);
  EXPECT_TRUE(world.bag->Owed().empty());
  world.bag->ItemTake(&stone, 20);
  world.Advance(1.0f);
  EXPECT_EQ(world.Bag(wood), 5);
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
