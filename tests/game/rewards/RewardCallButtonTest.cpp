/*
 * Drives a reward button through its answers to a request: no advert loaded, no room in the bag,
 * or an advert asked for. The button hands requests to the controller from the base world, whose
 * counters and bag show what came of them. Tests set the advert flag or fill the bag after
 * building the world and before making the request, then step time in eighths of a second to watch
 * the button blank and recover.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiButton.h"
#include "game/rewards/RewardCallButton.h"
#include "tests/game/rewards/RewardFixture.h"

namespace game_test {
namespace {

// A reward button with one piece of content, offering 5 Wood, its hints copied as markers.
class CallButtonWorld : public RewardWorld {
 public:
  engine::SceneObject* object = nullptr;
  engine::SceneObject* content = nullptr;
  engine::UiButton* button = nullptr;
  game::RewardCallButton* call = nullptr;
  int onReward = 0;

  // The base constructor has already run a frame, so the one at the end is the first these objects
  // see, and they are fully wired by then.
  explicit CallButtonWorld(float hideTime = 2.0f) {
    object = &Scene().CreateObject("Gift");
    content = &Scene().CreateObject("Label", object);
    button = &object->Add<engine::UiButton>();
    call = &object->Add<game::RewardCallButton>();
    call->button = button;
    call->buttonContent = {content};
    call->rewardItems = {{&world.items.wood, 5}};
    call->inventoryFullPopUp = Marker("BagFull");
    call->noConnectionClue = Marker("NoConnection");
    call->buttonContentHideTime = hideTime;
    call->onReward.Add([this] { ++onReward; });
    Advance(0.125f);
  }

  // Not the opposite of Restored(): a shown label on a disabled button fails both, so a
  // half-finished change is caught.
  bool Blanked() const { return !content->IsShown() && !button->IsEnabled(); }
  bool Restored() const { return content->IsShown() && button->IsEnabled(); }
  // Four stacks take all four slots, leaving no empty one for the wood.
  void FillBag() { world.Lay(*bag, {"Stone:20", "Stone:20", "Stone:20", "Stone:20"}); }
};

TEST(RewardCallButton, WithNoAdvertOnlyTheNoConnectionHintShowsAtTheButtonWhileItIsBlank) {
  for (const bool bagFull : {false, true}) {
    CallButtonWorld world;
    if (bagFull) world.FillBag();
    // Must follow the world's construction, because the base constructor sets this shared flag to
    // true.
    game::VideoRewardAd::isAdLoaded = false;
    world.call->ShowItemReward();
    const engine::SceneObject* clue = world.Scene().FindByName("NoConnection(Clone)");
    ASSERT_NE(clue, nullptr) << bagFull;
    EXPECT_EQ(clue->WorldPosition().x, world.object->WorldPosition().x) << bagFull;
    EXPECT_EQ(world.Scene().FindByName("BagFull(Clone)"), nullptr) << bagFull;
    EXPECT_EQ(world.shows, 0) << bagFull;
    EXPECT_EQ(world.onReward, 0) << bagFull;
    EXPECT_TRUE(world.Blanked()) << bagFull;

    // The blanking lasts 2 s: still blank at 1.875 s, restored by 2.125 s.
    world.Advance(1.875f);
    EXPECT_TRUE(world.Blanked()) << bagFull;
    world.Advance(0.25f);
    EXPECT_TRUE(world.Restored()) << bagFull;
  }
}

TEST(RewardCallButton, AnIndexRewardWithNoAdvertBlanksToo) {
  CallButtonWorld world;
  game::VideoRewardAd::isAdLoaded = false;
  world.call->ShowReward(2);
  EXPECT_TRUE(world.Blanked());
  EXPECT_EQ(world.shows, 0);
}

TEST(RewardCallButton, ANewNoConnectionResponseBlanksForAFullSpanAgain) {
  CallButtonWorld world;
  game::VideoRewardAd::isAdLoaded = false;
  world.call->ShowReward(1);
  world.Advance(1.5f);
  world.call->ShowReward(1);
  // Now 3 s after the first request but 1.5 s after the second, so a timer left over from the
  // first would already have restored the button.
  world.Advance(1.5f);
  EXPECT_TRUE(world.Blanked());
  world.Advance(0.625f);
  EXPECT_TRUE(world.Restored());
}

TEST(RewardCallButton, ABlankingOfNoSecondsRestoresOnTheNextFrame) {
  CallButtonWorld world(0.0f);
  game::VideoRewardAd::isAdLoaded = false;
  world.call->ShowReward(1);
  world.Advance(0.125f);
  EXPECT_TRUE(world.Restored());
}

TEST(RewardCallButton, AButtonHiddenWhileBlankComesBackUsable) {
  CallButtonWorld world;
  game::VideoRewardAd::isAdLoaded = false;
  world.call->ShowReward(1);
  // No frame runs between hiding and checking, so the recovery cannot come from the 2 s running
  // out.
  world.object->Hide();
  world.object->Show();
  EXPECT_TRUE(world.Restored());
}

TEST(RewardCallButton, AnItemRewardTheBagCannotTakeShowsTheBagFullHintAndAsksForNoAdvert) {
  CallButtonWorld world;
  world.FillBag();
  world.call->ShowItemReward();
  EXPECT_NE(world.Scene().FindByName("BagFull(Clone)"), nullptr);
  EXPECT_EQ(world.shows, 0);
  EXPECT_EQ(world.onReward, 0);
  EXPECT_TRUE(world.Restored());
}

TEST(RewardCallButton, AnItemRewardIsAskedForThenOnRewardRuns) {
  CallButtonWorld world;
  world.call->ShowItemReward();
  EXPECT_EQ(world.shows, 1);
  // onReward has run before the view is reported, so it marks the request and not the payment.
  EXPECT_EQ(world.onReward, 1);
  world.controller->GetReward();
  world.Advance(1.0f);
  EXPECT_EQ(world.Bag(world.world.items.wood), 5);
}

TEST(RewardCallButton, AViewReportedAfterTheButtonIsGoneStillPaysOnce) {
  CallButtonWorld world;
  world.call->ShowItemReward();
  // The controller holds the pending items, so the payment does not need the button.
  world.Scene().Destroy(*world.object);
  world.Advance(0.125f);
  world.controller->GetReward();
  world.controller->GetReward();
  world.Advance(1.0f);
  EXPECT_EQ(world.Bag(world.world.items.wood), 5);
}

}  // namespace
}  // namespace game_test
