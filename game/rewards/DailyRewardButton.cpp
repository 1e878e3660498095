#include "game/rewards/DailyRewardButton.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"
#include "game/StoreKeys.h"
#include "game/items/StoredValues.h"
#include "game/rewards/ItemGiver.h"

namespace game {
namespace {

int DateNumber(const engine::LocalDateTime& moment) {
  // 5 March 2024 gives 20240305; month and day take two digits each, so different dates do not
  // share a number.
  return moment.year * 10000 + moment.month * 100 + moment.day;
}

// The stored day of the month, 1..31; anything else reads as no day, with one error line.
std::optional<int> StoredDay(const engine::PrefsStore& store) {
  const std::optional<int> day = StoredValues(store).Int(store_keys::kDailyRewardLastDay);
  if (!day || (*day >= 1 && *day <= 31)) return day;
  engine::Log::Error("the stored day of the daily gift \"" + std::string(store_keys::kDailyRewardLastDay) +
                     "\" is " + std::to_string(*day) + ", not a day of the month; read as never taken");
  return std::nullopt;
}

// The stored date as yyyymmdd; one that names no real day reads as no date, with one error line.
std::optional<int> StoredDate(const engine::PrefsStore& store) {
  const std::optional<int> date = StoredValues(store).Int(store_keys::kDailyRewardLastDate);
  if (!date) return date;
  // Splits the number DateNumber built: 20240305 / 10000 is 2024, / 100 % 100 is 3, % 100 is 5.
  const engine::LocalDateTime moment{*date / 10000, *date / 100 % 100, *date % 100, 0, 0, 0};
  if (*date > 0 && moment.IsValid()) return date;
  engine::Log::Error("the stored date of the daily gift \"" + std::string(store_keys::kDailyRewardLastDate) +
                     "\" is " + std::to_string(*date) +
                     ", not a yyyymmdd date; the day of the month is used");
  return std::nullopt;
}

// The day after a yyyymmdd date, as the page writes it: "2026-03-06".
std::string DayAfter(int date) {
  constexpr std::int64_t kDay = 24 * 60 * 60;
  const engine::LocalDateTime next =
      engine::FromEpochSeconds(engine::ToEpochSeconds({date / 10000, date / 100 % 100, date % 100}) + kDay);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", next.year, next.month, next.day);
  return text;
}

}  // namespace

void DailyRewardButton::OnFirstActivated() { CheckReward(); }

void DailyRewardButton::OnShown() {
  if (HasStarted()) CheckReward();
}

engine::LocalDateTime DailyRewardButton::Today() const { return GetScene().GetPlatform().Clock().Now(); }

DailyRewardButton::GiftDay DailyRewardButton::DayOf(const engine::LocalDateTime& today) const {
  const engine::PrefsStore& store = GetScene().Prefs();
  if (const std::optional<int> date = StoredDate(store)) {
    if (*date < DateNumber(today)) return GiftDay::Open;
    return *date == DateNumber(today) ? GiftDay::TakenToday : GiftDay::TakenAhead;
  }
  // The day of the month alone cannot tell an earlier day from a later one.
  return StoredDay(store) == today.day ? GiftDay::TakenToday : GiftDay::Open;
}

void DailyRewardButton::CheckReward() {
  const engine::LocalDateTime today = Today();
  const GiftDay day = DayOf(today);
  isCanTakeReward = day == GiftDay::Open;
  if (rewardIcon) rewardIcon->SetShown(isCanTakeReward);
  if (timerText) {
    timerText->Object().SetShown(day == GiftDay::TakenToday);
    if (day == GiftDay::TakenToday) timerText->SetText(std::to_string(24 - today.hour) + "h");
  }
  if (nextDateText) {
    nextDateText->Object().SetShown(day == GiftDay::TakenAhead);
    if (day == GiftDay::TakenAhead) nextDateText->SetText(DayAfter(*StoredDate(GetScene().Prefs())));
  }
  shownIndex_ = rewards.empty() ? 0 : today.day % static_cast<int>(rewards.size());
  ChooseReward();
}

engine::UiButton* DailyRewardButton::TodaysButton() const {
  if (rewards.empty()) return nullptr;
  return rewards[static_cast<std::size_t>(shownIndex_)].Get();
}

void DailyRewardButton::ChooseReward() {
  for (std::size_t i = 0; i < rewards.size(); ++i)
    if (rewards[i]) rewards[i]->Object().SetShown(static_cast<int>(i) == shownIndex_);
  if (engine::UiButton* button = TodaysButton()) button->SetInteractable(isCanTakeReward);
}

void DailyRewardButton::DailyRewardTaken() {
  if (!isCanTakeReward) return;
  engine::UiButton* button = TodaysButton();
  ItemGiver* gift = button != nullptr ? button->Object().Get<ItemGiver>() : nullptr;
  // Room is tested before anything is written, so a full bag leaves the day unmarked.
  if (gift != nullptr && !gift->IsCanTake()) {
    inventoryFullPopUp.Instantiate(GetScene(), button->Object().WorldPosition());
    return;
  }
  const engine::LocalDateTime today = Today();
  {
    engine::PrefsStore& store = GetScene().Prefs();
    // The batch closes at the end of this block, before CheckReward reads the marks back, and
    // holds gift and marks together.
    const engine::PrefsStore::Batch oneChange = store.BeginBatch();
    if (gift != nullptr) gift->TakeReward();
    store.SetInt(store_keys::kDailyRewardLastDay, today.day);
    store.SetInt(store_keys::kDailyRewardLastDate, DateNumber(today));
  }
  CheckReward();
}

void DailyRewardButton::Describe(engine::TypeBuilder<DailyRewardButton>& type) {
  type.Field("rewards", &DailyRewardButton::rewards)
      .Field("timerText", &DailyRewardButton::timerText)
      .Field("nextDateText", &DailyRewardButton::nextDateText)
      .Field("rewardIcon", &DailyRewardButton::rewardIcon)
      .Field("inventoryFullPopUp", &DailyRewardButton::inventoryFullPopUp)
      .Operation("DailyRewardTaken", &DailyRewardButton::DailyRewardTaken)
      .Operation("ChooseReward", &DailyRewardButton::ChooseReward);
}

}  // namespace game
