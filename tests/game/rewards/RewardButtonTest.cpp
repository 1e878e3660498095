/*
 * Tests a reward button whose cooldown belongs to its key and not to the button object.
 * CooldownWorld wires a button to an item giver, a label and an icon row, and counts the three
 * actions it raises. A test taps through GetReward, advances time and compares the counters with
 * the label. Hiding the button or building it again must leave the running cooldown as it was.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiText.h"
#include "game/rewards/ItemGiver.h"
#include "game/rewards/RewardButton.h"
#include "tests/game/rewards/RewardFixture.h"

namespace game_test {
namespace {

// A cooldown button "rwTest" paying 5 Wood, whose actions are counted.
class CooldownWorld : public RewardWorld {
 public:
  int rewardCalls = 0;
  int enables = 0;
  int disables = 0;
  engine::UiText* label = nullptr;
  engine::SceneObject* icons = nullptr;
  game::ItemGiver* giver = nullptr;
  game::RewardButton* button = nullptr;

  explicit CooldownWorld(int seconds = 10) : seconds_(seconds) {
    // The giver sits on an object of its own, so it outlives the buttons that Build destroys and
    // can be wired to the next one.
    giverObject_ = &Scene().CreateObject("Giver");
    giver = &giverObject_->Add<game::ItemGiver>();
    giver->items = {{&world.items.wood, 5}, {&world.items.stone, 2}};
    Build();
  }

  // A fresh button under the same key, as a window opened again builds one.
  void Build() {
    if (button != nullptr) Scene().Destroy(button->Object());
    engine::SceneObject& object = Scene().CreateObject("rwTest");
    label = &Scene().CreateObject("Timer", &object).Add<engine::UiText>();
    icons = &Scene().CreateObject("Icons", &object);
    button = &object.Add<game::RewardButton>();
    button->key = "rwTest";
    button->coolDownSeconds = seconds_;
    button->timerText = label;
    button->itemGiver = giver;
    button->iconsParent = icons;
    button->iconsUI = engine::Template(std::make_shared<SlotViewSource>());
    button->reward.Add([this] { ++rewardCalls; });
    button->onRewardEnable.Add([this] { ++enables; });
    button->onRewardDisable.Add([this] { ++disables; });
    // Starts the button, which raises its first enable or disable. The eighth of a second also
    // keeps later readings away from whole-second boundaries.
    Advance(0.125f);
  }

 private:
  int seconds_;
  engine::SceneObject* giverObject_ = nullptr;
};

TEST(RewardButton, ATapWithAnAdvertStartsTheCooldownThatCountsDownToAvailable) {
  CooldownWorld world;
  EXPECT_EQ(world.enables, 1);
  world.button->GetReward();
  EXPECT_EQ(world.rewardCalls, 1);
  EXPECT_EQ(world.disables, 1);
  // The label shows one second less than the time left: 10 s left reads 00:09, and the last second
  // reads 00:00 while the button is still locked. It is enabled only when nothing is left.
  EXPECT_EQ(world.label->text, "00:09");
  world.Advance(9.0f);
  EXPECT_EQ(world.label->text, "00:00");
  EXPECT_EQ(world.enables, 1);
  world.Advance(1.0f);
  EXPECT_EQ(world.enables, 2);
  EXPECT_FALSE(world.button->IsCoolingDown());
}

TEST(RewardButton, ATapDuringTheCooldownDoesNothing) {
  CooldownWorld world;
  world.button->GetReward();
  world.Advance(3.0f);
  world.button->GetReward();
  EXPECT_EQ(world.rewardCalls, 1);
  world.Advance(1.0f);
  // Four seconds after the first tap 6 s are left, shown as 00:05. Had the second tap restarted
  // the cooldown, the label would read 00:08.
  EXPECT_EQ(world.label->text, "00:05");
}

TEST(RewardButton, WithNoAdvertOrNoRoomTheRequestGoesOutAndNoCooldownStarts) {
  for (const bool noAdvert : {true, false}) {
    CooldownWorld world;
    if (noAdvert)
      game::VideoRewardAd::isAdLoaded = false;
    else
      world.world.Lay(*world.bag, {"Stone:20", "Stone:20", "Stone:20", "Stone:20"});
    // The reward action is raised even when the reward cannot be given, but the button stays
    // enabled, so the player can tap again.
    world.button->GetReward();
    EXPECT_EQ(world.rewardCalls, 1) << noAdvert;
    EXPECT_EQ(world.disables, 0) << noAdvert;
    EXPECT_FALSE(world.button->IsCoolingDown()) << noAdvert;
  }
}

TEST(RewardButton, AButtonBuiltAnewMidCooldownShowsTheTimeLeftAndBecomesAvailableWhenItEnds) {
  CooldownWorld world(600);
  world.button->GetReward();
  world.Advance(100.0f);
  world.Build();
  // One disable comes from the tap and one from the new button, which finds the cooldown of its
  // key still running.
  EXPECT_EQ(world.disables, 2);
  // 100 s have passed, so 500 s are left and the label shows 499, which is 8 * 60 + 19.
  EXPECT_EQ(world.label->text, "08:19");
  world.Advance(499.5f);
  EXPECT_EQ(world.enables, 1);
  world.Advance(0.5f);
  EXPECT_EQ(world.enables, 2);
}

TEST(RewardButton, APageHiddenAndShownAgainMidCooldownCountsOnFromTheTimeLeft) {
  CooldownWorld world(60);
  world.button->GetReward();
  world.Advance(10.0f);
  world.button->Object().Hide();
  world.Advance(20.0f);
  world.button->Object().Show();
  // The cooldown went on while the page was hidden: 10 + 20 s are gone, 30 s are left, and the
  // label shows 29 as soon as the page is back.
  EXPECT_EQ(world.label->text, "00:29");
  world.Advance(30.0f);
  EXPECT_EQ(world.enables, 2);
}

TEST(RewardButton, ACooldownOfNoSecondsEnablesAtOnce) {
  CooldownWorld world(0);
  world.label->text = "keep";
  world.button->GetReward();
  // The button still goes through disable and enable within the one call, on top of the enable
  // from the build. The label is never written, so the marker text stays.
  EXPECT_EQ(world.disables, 1);
  EXPECT_EQ(world.enables, 2);
  EXPECT_EQ(world.label->text, "keep");
}

TEST(RewardButton, TheRewardItemsShowAsIconsInOrder) {
  CooldownWorld world;
  ASSERT_EQ(world.icons->ChildCount(), 2u);
  EXPECT_EQ(world.icons->Child(0).Get<game::InventoryItemUI>()->ContainedItem()->ItemData,
            &world.world.items.wood);
  // The second icon stands for the second entry of the giver, 2 Stone, so a swapped order would
  // show 5 here.
  EXPECT_EQ(world.icons->Child(1).Get<game::InventoryItemUI>()->ContainedItem()->Count, 2);
}

}  // namespace
}  // namespace game_test
