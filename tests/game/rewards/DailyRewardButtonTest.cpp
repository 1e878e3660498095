#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/StoreKeys.h"
#include "game/rewards/DailyRewardButton.h"
#include "game/rewards/ItemGiver.h"
#include "tests/game/rewards/RewardFixture.h"

namespace game_test {
namespace {

namespace keys = game::store_keys;

// The daily gift with seven buttons; button i gives i + 1 Wood. Built on the date set first.
class DailyWorld : public RewardWorld {
 public:
  game::DailyRewardButton* daily = nullptr;
  engine::UiText* hours = nullptr;
  engine::UiText* nextDate = nullptr;
  engine::SceneObject* marker = nullptr;
  std::vector<engine::UiButton*> buttons;

  void SetClock(int year, int month, int day, int hour = 9, int minute = 40) {
    // A fatal assertion leaves only this function, so after a refused date the calling test still
    // runs on.
    ASSERT_TRUE(Scene().GetPlatform().SettableClock().Set({year, month, day, hour, minute, 0}));
  }

  void Build() {
    if (daily != nullptr) Scene().Destroy(daily->Object());
    buttons.clear();
    engine::SceneObject& page = Scene().CreateObject("DailyPage");
    hours = &Scene().CreateObject("NextGift", &page).Add<engine::UiText>();
    nextDate = &Scene().CreateObject("NextDate", &page).Add<engine::UiText>();
    marker = &Scene().CreateObject("Marker", &page);
    daily = &page.Add<game::DailyRewardButton>();
    for (int i = 0; i < 7; ++i) {
      engine::SceneObject& object = Scene().CreateObject("Daily" + std::to_string(i), &page);
      object.Hide();
      buttons.push_back(&object.Add<engine::UiButton>());
      object.Add<game::ItemGiver>().items = {{&world.items.wood, i + 1}};
      daily->rewards.emplace_back(buttons.back());
    }
    daily->timerText = hours;
    daily->nextDateText = nextDate;
    daily->rewardIcon = marker;
    daily->inventoryFullPopUp = Marker("BagFull");
    Advance(0.125f);
  }

  int ShownButton() const {
    int shown = -1;
    for (std::size_t i = 0; i < buttons.size(); ++i)
      if (buttons[i]->Object().IsShown()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
  }
  bool Offered() const {
    return daily->isCanTakeReward && marker->IsShown() && !hours->Object().IsShown() &&
           !nextDate->Object().IsShown() && buttons[static_cast<std::size_t>(ShownButton())]->interactable;
  }
  std::optional<int> Stored(std::string_view key) const {
    if (!world.store.HasKey(key)) return std::nullopt;
    return world.store.GetInt(key);
  }
};

TEST(DailyRewardButton, AFreshInstallOffersTheGiftOfTheDayAndTakingItGivesAndMarksAsOneChange) {
  DailyWorld world;
  world.SetClock(2026, 3, 5);
  world.Build();
  // 5 % 7 = 5, and button 5 gives 5 + 1 = 6 Wood.
  EXPECT_EQ(world.ShownButton(), 5);
  EXPECT_TRUE(world.Offered());

  // Drops what was recorded during the build, so the journal holds only what taking the gift
  // writes.
  world.ClearJournal();
  world.daily->DailyRewardTaken();
  EXPECT_EQ(world.Bag(world.world.items.wood), 6);
  EXPECT_EQ(world.Stored(keys::kDailyRewardLastDay), 5);
  // The date is stored as year * 10000 + month * 100 + day.
  EXPECT_EQ(world.Stored(keys::kDailyRewardLastDate), 20260305);
  // The room test's trial is a change of its own; the gift and the day are the last one.
  EXPECT_EQ(world.LastChange(),
            (std::vector<std::string>{"inv=6,Wood", "dailyRewardLastDay=5", "dailyRewardLastDate=20260305"}));

  EXPECT_FALSE(world.daily->isCanTakeReward);
  EXPECT_FALSE(world.buttons[5]->interactable);
  EXPECT_FALSE(world.marker->IsShown());
  EXPECT_TRUE(world.hours->Object().IsShown());
  EXPECT_EQ(world.hours->text, "15h");

  // A second call on the same day must give nothing, even when it does not come through the
  // disabled button.
  world.daily->DailyRewardTaken();
  EXPECT_EQ(world.Bag(world.world.items.wood), 6);
}

TEST(DailyRewardButton, TheButtonIsTheDayOfTheMonthModuloSeven) {
  const struct {
    int day;
    int button;
  } cases[] = {{1, 1}, {6, 6}, {7, 0}, {14, 0}, {29, 1}, {31, 3}};
  // Day 7 and day 14 both leave no remainder and land on button 0, while 31 % 7 = 3. Each case
  // gets a new world, so no taken gift carries over.
  for (const auto& c : cases) {
    DailyWorld world;
    world.SetClock(2026, 1, c.day);
    world.Build();
    EXPECT_EQ(world.ShownButton(), c.button) << c.day;
  }
}

TEST(DailyRewardButton, TheHoursLabelIsTheHoursLeftInTheDay) {
  const struct {
    int hour;
    int minute;
    const char* text;
  } cases[] = {{9, 40, "15h"}, {0, 5, "24h"}, {23, 59, "1h"}};
  // The label is 24 minus the current hour and ignores the minutes: 0:05 gives 24h, and 23:59
  // still gives 1h.
  for (const auto& c : cases) {
    DailyWorld world;
    world.SetClock(2026, 3, 5, c.hour, c.minute);
    world.Build();
    world.daily->DailyRewardTaken();
    EXPECT_EQ(world.hours->text, c.text) << c.hour;
  }
}

TEST(DailyRewardButton, TheFullDateDecidesWhetherTodaysGiftWasTaken) {
  const struct {
    const char* what;
    std::optional<int> day;
    std::optional<int> date;
    bool offered;
  } cases[] = {
      {"taken today", 5, 20260305, false},
      {"taken on the 5th a month ago", 5, 20260205, true},
      {"taken on the 5th a year ago", 5, 20250305, true},
      {"taken on a day still to come", 6, 20260306, false},
      {"taken on the 5th of a month still to come", 5, 20260405, false},
      {"an older save with the day alone", 5, std::nullopt, false},
      {"an older save from another day", 4, std::nullopt, true},
      {"a damaged date falls back to the day", 5, 20261345, false},
      {"a day out of range reads as never taken", 40, std::nullopt, true},
  };
  for (const auto& c : cases) {
    DailyWorld world;
    if (c.day) world.world.store.SetInt(keys::kDailyRewardLastDay, *c.day);
    if (c.date) world.world.store.SetInt(keys::kDailyRewardLastDate, *c.date);
    world.SetClock(2026, 3, 5);
    world.Build();
    EXPECT_EQ(world.daily->isCanTakeReward, c.offered) << c.what;
  }
}

// Taken on the 5th, then the clock goes back to the 4th: nothing is offered, and the page names
// the 6th; back on the 5th the gift is still taken, and the 6th offers the next one. Setting the
// clock back and forth never pays a day twice.
TEST(DailyRewardButton, AClockSetBackOffersNothingUntilTheDayTakenHasPassed) {
  DailyWorld world;
  world.SetClock(2026, 3, 5);
  world.Build();
  world.daily->DailyRewardTaken();
  ASSERT_EQ(world.Bag(world.world.items.wood), 6);

  world.SetClock(2026, 3, 4);
  world.Build();
  EXPECT_FALSE(world.daily->isCanTakeReward);
  EXPECT_FALSE(world.buttons[4]->interactable);
  EXPECT_FALSE(world.marker->IsShown());
  EXPECT_FALSE(world.hours->Object().IsShown());
  EXPECT_TRUE(world.nextDate->Object().IsShown());
  EXPECT_EQ(world.nextDate->text, "2026-03-06");
  world.daily->DailyRewardTaken();
  EXPECT_EQ(world.Bag(world.world.items.wood), 6);
  EXPECT_EQ(world.Stored(keys::kDailyRewardLastDate), 20260305);

  world.SetClock(2026, 3, 5, 18, 0);
  world.Build();
  EXPECT_FALSE(world.daily->isCanTakeReward);
  EXPECT_FALSE(world.nextDate->Object().IsShown());
  EXPECT_EQ(world.hours->text, "6h");

  world.SetClock(2026, 3, 6);
  world.Build();
  EXPECT_TRUE(world.Offered());
  world.daily->DailyRewardTaken();
  EXPECT_EQ(world.Bag(world.world.items.wood), 13);
}

TEST(DailyRewardButton, TheNextGiftsDayIsTheDayAfterTheOneTakenAcrossMonthsAndYears) {
  const struct {
    int taken;
    const char* next;
  } cases[] = {
      {20260131, "2026-02-01"}, {20261231, "2027-01-01"}, {20280228, "2028-02-29"}, {20270228, "2027-03-01"}};
  for (const auto& c : cases) {
    DailyWorld world;
    world.world.store.SetInt(keys::kDailyRewardLastDate, c.taken);
    world.SetClock(2026, 1, 1);
    world.Build();
    EXPECT_EQ(world.nextDate->text, c.next) << c.taken;
  }
}

TEST(DailyRewardButton, ADamagedStoredValueWritesAnErrorNamingItsKey) {
  DailyWorld world;
  world.world.store.SetInt(keys::kDailyRewardLastDate, 7);
  world.SetClock(2026, 3, 5);
  // The capture has to be open before Build, because the stored value is read and reported while
  // the page starts.
  engine::Log::Capture log;
  world.Build();
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find(std::string(keys::kDailyRewardLastDate)), std::string::npos);
}

TEST(DailyRewardButton, WithNoRoomTheHintShowsNothingIsGivenAndTheDayStaysOpen) {
  DailyWorld world;
  world.SetClock(2026, 3, 5);
  world.Build();
  // Full stacks of Stone fill every slot, so the 6 Wood find neither an empty slot nor a stack to
  // join.
  world.world.Lay(*world.bag, {"Stone:20", "Stone:20", "Stone:20", "Stone:20"});
  world.ClearJournal();
  world.daily->DailyRewardTaken();
  // The hint is a copy made from the BagFull marker, which is why its name ends in (Clone).
  EXPECT_NE(world.Scene().FindByName("BagFull(Clone)"), nullptr);
  EXPECT_EQ(world.Bag(world.world.items.wood), 0);
  EXPECT_FALSE(world.Stored(keys::kDailyRewardLastDay).has_value());
  EXPECT_FALSE(world.Stored(keys::kDailyRewardLastDate).has_value());
  EXPECT_TRUE(world.Offered());

  // With one slot emptied the same gift can be taken on the same day, which shows that the refused
  // try used nothing up.
  world.world.Lay(*world.bag, {"Stone:20", "", "Stone:20", "Stone:20"});
  world.daily->DailyRewardTaken();
  EXPECT_EQ(world.Bag(world.world.items.wood), 6);
}

TEST(DailyRewardButton, ANewDayTakesEffectWhenThePageIsShownAgain) {
  DailyWorld world;
  world.SetClock(2026, 3, 5, 23, 0);
  world.Build();
  world.daily->DailyRewardTaken();
  world.daily->Object().Hide();
  world.SetClock(2026, 3, 6, 0, 30);
  // No time is advanced after this, so the new date has to be picked up by showing the page, not
  // by a later frame.
  world.daily->Object().Show();
  EXPECT_EQ(world.ShownButton(), 6);
  EXPECT_TRUE(world.Offered());
}

TEST(DailyRewardButton, ANewDayTakesEffectWhenTheGiftIsBuiltAgain) {
  DailyWorld world;
  world.SetClock(2026, 3, 5, 23, 0);
  world.Build();
  world.daily->DailyRewardTaken();
  world.SetClock(2026, 3, 6, 0, 30);
  world.Build();
  EXPECT_EQ(world.ShownButton(), 6);
  EXPECT_TRUE(world.Offered());
}

}  // namespace
}  // namespace game_test
