#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/services/WallClock.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

namespace game {

// The daily gift: one of several gift buttons, chosen by the day of the month, taken once per
// calendar day by the local wall clock. Each gift button carries the ItemGiver of its gift. A gift
// the bag cannot take is not given and the day stays open, so the gift is never lost.
//
// The day is remembered twice: the day of the month (older saves have only that) and the full
// date, which is what is compared when it is there, so that the 5th of April is not read as the
// 5th of March. A gift is offered only on a date later than the one remembered: a clock set back
// to an earlier day offers nothing until the remembered day has passed, so setting the clock back
// and forth never pays a day twice.
class DailyRewardButton : public engine::Component {
 public:
  // The gift buttons; the one of today is shown, the others hidden. Must not be empty.
  std::vector<engine::Handle<engine::UiButton>> rewards;
  // Hours until the next gift, as "15h"; shown only once today's gift is taken.
  engine::Handle<engine::UiText> timerText;
  // The date of the next gift, as "2026-03-06"; shown only while the gift was taken on a day
  // still to come by the clock (the clock went back). Optional.
  engine::Handle<engine::UiText> nextDateText;
  // Marker shown while today's gift can be taken.
  engine::Handle<engine::SceneObject> rewardIcon;
  // Hint when the bag cannot take today's gift; carries a CluePopUp.
  engine::Template inventoryFullPopUp;
  // Whether today's gift can still be taken (not scene data).
  bool isCanTakeReward = false;

  // The gift button's tap: the room test, then the gift and the day mark as one change of the
  // store.
  void DailyRewardTaken();
  // Shows today's gift button, tappable only while today's gift can be taken.
  void ChooseReward();

  static void Describe(engine::TypeBuilder<DailyRewardButton>& type);

 protected:
  // The store and the bag have loaded by now.
  void OnFirstActivated() override;
  // Shown again (a tab), it looks at the clock again: a new day may have come meanwhile.
  void OnShown() override;

 private:
  // Where today stands against the day the gift was last taken.
  enum class GiftDay {
    Open,        // a later day: today's gift can be taken
    TakenToday,  // taken today
    TakenAhead,  // taken on a day still to come: the clock went back
  };

  void CheckReward();
  GiftDay DayOf(const engine::LocalDateTime& today) const;
  engine::LocalDateTime Today() const;
  // The gift button of today, or none while rewards is empty.
  engine::UiButton* TodaysButton() const;

  // Index of the gift button shown, chosen when the state was last checked; the tap pays that
  // gift even after midnight has passed under an open window.
  int shownIndex_ = 0;
};

}  // namespace game
