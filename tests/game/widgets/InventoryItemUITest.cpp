#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using game::InventoryItem;
using game::InventoryItemUI;

// Everything a player can see of one view, and the stack it remembers.
struct Look {
  bool iconShown;
  std::string sprite;
  bool countEnabled;
  std::string count;
  bool barShown;
  float barFill;
  const InventoryItem* contained;
  bool operator==(const Look&) const = default;
};

void PrintTo(const Look& look, std::ostream* out) {
  *out << "{icon " << (look.iconShown ? "shown " : "hidden ") << look.sprite << ", count "
       << (look.countEnabled ? "on \"" : "off \"") << look.count << "\", bar "
       << (look.barShown ? "shown " : "hidden ") << look.barFill << ", stack " << look.contained << "}";
}

Look LookOf(const InventoryItemUI& view) {
  return {view.icon->Object().IsShown(),
          view.icon->sprite.id,
          view.countText->IsEnabled(),
          view.countText->Text(),
          view.toolDurabilityBar->Object().IsShown(),
          view.toolDurabilityBar->fillAmount,
          view.ContainedItem().get()};
}

game::Stack StackOf(const game::ItemData& item, int count) {
  return std::make_shared<InventoryItem>(&item, count);
}

TEST(InventoryItemUIShows, AToolAsADurabilityBarFilledByItsCountAndNoCount) {
  GameWorld world;
  InventoryItemUI& view = world.AddView();
  const struct {
    int count;
    float fill;
  } cases[] = {{5, 0.5f}, {10, 1.0f}, {1, 0.1f}};
  for (const auto& tool : cases) {
    SCOPED_TRACE(tool.count);
    view.SetItem(StackOf(world.items.axe, tool.count));
    const Look look = LookOf(view);
    EXPECT_TRUE(look.iconShown);
    EXPECT_EQ(look.sprite, "sprite_Axe");
    EXPECT_FALSE(look.countEnabled);
    EXPECT_TRUE(look.barShown);
    EXPECT_FLOAT_EQ(look.barFill, tool.fill);
  }
}

TEST(InventoryItemUIShows, AnyOtherItemWithItsCountEvenForOneUnitAndNoBar) {
  GameWorld world;
  InventoryItemUI& view = world.AddView();
  view.SetItem(StackOf(world.items.axe, 5));
  const struct {
    const game::ItemData& item;
    int count;
  } cases[] = {{world.items.wood, 1}, {world.items.berry, 20}};
  for (const auto& shown : cases) {
    SCOPED_TRACE(shown.item.Name);
    view.SetItem(StackOf(shown.item, shown.count));
    const Look look = LookOf(view);
    EXPECT_TRUE(look.countEnabled) << "after a tool";
    EXPECT_EQ(look.count, std::to_string(shown.count));
    EXPECT_FALSE(look.barShown);
    EXPECT_EQ(look.sprite, "sprite_" + shown.item.Name);
  }
}

TEST(InventoryItemUIShows, NothingOnAFreshViewOnlyByHidingTheIcon) {
  GameWorld world;
  InventoryItemUI& view = world.AddView();
  Look expected = LookOf(view);
  expected.iconShown = false;

  view.SetItem(nullptr);

  EXPECT_EQ(LookOf(view), expected);
}

TEST(InventoryItemUIShows, NothingAfterAStackByHidingTheIconAndKeepingTheRest) {
  GameWorld world;
  for (const game::ItemData* item : {world.items.Find("Shell"), world.items.Find("Axe")}) {
    SCOPED_TRACE(item->Name);
    InventoryItemUI& view = world.AddView();
    view.SetItem(StackOf(*item, 4));
    Look expected = LookOf(view);
    expected.iconShown = false;
    const game::Stack shown = view.ContainedItem();

    view.SetItem(nullptr);

    EXPECT_EQ(LookOf(view), expected);
    EXPECT_EQ(view.ContainedItem(), shown);
    EXPECT_EQ(view.GetItemData(), item);
  }
}

TEST(InventoryItemUIShows, AnEmptiedSlotWithNoCountOrBarLeftOfTheStackThatWent) {
  GameWorld world;
  game::ItemContainer& container = world.AddContainerHolding({""});
  for (const game::ItemData* item : {world.items.Find("Shell"), world.items.Find("Axe")}) {
    SCOPED_TRACE(item->Name);
    InventoryItemUI& view = world.AddView();
    view.ShowSlot(StackOf(*item, 4), &container);

    view.ShowSlot(nullptr, &container);

    EXPECT_FALSE(view.icon->Object().IsShown());
    EXPECT_EQ(view.countText->Text(), "");
    EXPECT_FALSE(view.toolDurabilityBar->Object().IsShown());
    EXPECT_EQ(view.ContainedItem(), nullptr);
  }
}

TEST(InventoryItemUIBounce, PlaysOnAShownViewAndDoesNothingOnAHiddenOne) {
  GameWorld world;
  InventoryItemUI& shown = world.AddView();
  InventoryItemUI& hidden = world.AddView();
  hidden.Object().Hide();

  shown.PlayBounceAnimation();
  hidden.PlayBounceAnimation();

  EXPECT_EQ(shown.animator->PlayCount("Bounce"), 1);
  EXPECT_EQ(hidden.animator->PlayCount("Bounce"), 0);
  EXPECT_EQ(hidden.animator->CurrentState(), "New State");
}

TEST(InventoryItemUIClick, EachClickRaisesTheClickEventOnceWithTheViewClicked) {
  GameWorld world;
  InventoryItemUI& first = world.AddView();
  InventoryItemUI& second = world.AddView();
  Heard<InventoryItemUI*> clicks(InventoryItemUI::OnItemClick);

  first.ClickOnItem();
  second.ClickOnItem();
  first.ClickOnItem();

  EXPECT_EQ(clicks.Values(), (std::vector<InventoryItemUI*>{&first, &second, &first}));
}

// --- Delete mode ------------------------------------------------------------------------------

class DeleteMode : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Lay(inventory, {"Wood:5", "", "Stone:3", "", "Berry:2"});
    world.Frame();
  }

  std::vector<std::string> States() const {
    std::vector<std::string> states;
    for (const auto& view : inventory.GetUIItems()) states.push_back(view->animator->CurrentState());
    return states;
  }
  std::vector<bool> DeleteButtonsShown() const {
    std::vector<bool> shown;
    for (const auto& view : inventory.GetUIItems()) shown.push_back(view->deleteButton->IsShown());
    return shown;
  }

  static constexpr const char* kShake = "ShakeAnimation";
  static constexpr const char* kRest = "New State";

  GameWorld world;
  TestInventory& inventory = world.AddInventory(5, 5, false);
  game::DeleteButton& modeButton = world.AddDeleteButton();
};

TEST_F(DeleteMode, SwitchingOnShakesExactlyTheFilledSlotsAndShowsTheirDeleteButtons) {
  modeButton.DeleteModeSwitch();
  EXPECT_EQ(States(), (std::vector<std::string>{kShake, kRest, kShake, kRest, kShake}));
  EXPECT_EQ(DeleteButtonsShown(), (std::vector<bool>{true, false, true, false, true}));

  modeButton.DeleteModeSwitch();
  EXPECT_EQ(States(), std::vector<std::string>(5, kRest));
  EXPECT_EQ(DeleteButtonsShown(), std::vector<bool>(5, false));
}

TEST_F(DeleteMode, AStackEmptiedWhileTheModeIsOnStillsOnlyItsViewAndTheModeStaysOn) {
  modeButton.DeleteModeSwitch();

  inventory.TakeFromSlot(inventory.items[2], 3);

  EXPECT_TRUE(modeButton.isDeleteModeActive);
  EXPECT_EQ(States(), (std::vector<std::string>{kShake, kRest, kRest, kRest, kShake}));
  EXPECT_EQ(DeleteButtonsShown(), (std::vector<bool>{true, false, false, false, true}));
}

TEST_F(DeleteMode, PressingASlotsDeleteButtonEmptiesTheSlotRedrawsAndLeavesTheModeOff) {
  modeButton.DeleteModeSwitch();

  inventory.GetUIItems()[2]->deleteButton->Get<engine::UiButton>()->Click();

  EXPECT_EQ(Contents(inventory), (Slots{"Wood:5", "", "", "", "Berry:2"}));
  EXPECT_EQ(inventory.GetUIItems()[2]->ContainedItem(), nullptr);
  EXPECT_FALSE(modeButton.isDeleteModeActive);
  EXPECT_EQ(States(), std::vector<std::string>(5, kRest));
  EXPECT_EQ(DeleteButtonsShown(), std::vector<bool>(5, false));

  world.Frame();
  modeButton.DeleteModeSwitch();
  EXPECT_TRUE(modeButton.isDeleteModeActive);
  EXPECT_EQ(States(), (std::vector<std::string>{kShake, kRest, kRest, kRest, kShake}));
}

}  // namespace
}  // namespace game_test
