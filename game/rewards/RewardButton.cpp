#include "game/rewards/RewardButton.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/ads/VideoRewardAd.h"
#include "game/items/Timer.h"
#include "game/items/TimerController.h"
#include "game/widgets/InventoryItemUI.h"

namespace game {

void RewardButton::OnFirstActivated() {
  TimerCheck();
  // Done once per button, since each call adds a fresh set of icon copies under iconsParent.
  SetReward();
}

void RewardButton::OnShown() {
  if (HasStarted()) TimerCheck();
}

void RewardButton::TimerCheck() {
  // Without a TimerController the time left counts as 0, so the reward shows as available.
  const int left = TimerController::Instance != nullptr ? TimerController::Instance->RemainTime(key) : 0;
  if (left <= 0) {
    onRewardEnable.Invoke();
    return;
  }
  remainTime = left;
  onRewardDisable.Invoke();
  countdown_ = StartRoutine(TimerText());
}

void RewardButton::SetReward() {
  if (!itemGiver || !iconsParent) return;
  for (const InventoryItem& entry : itemGiver->items) {
    engine::SceneObject* copy = iconsUI.Instantiate(*iconsParent);
    InventoryItemUI* icon = copy != nullptr ? copy->Get<InventoryItemUI>() : nullptr;
    if (icon != nullptr) icon->SetItem(std::make_shared<InventoryItem>(entry));
  }
}

void RewardButton::GetReward() {
  // A second countdown beside the first would count twice as fast.
  if (IsCoolingDown()) return;
  // Taken before the request goes out, because the invoked actions could change both answers.
  const bool ready = VideoRewardAd::isAdLoaded && (!itemGiver || itemGiver->IsCanTake());
  reward.Invoke();
  if (ready) SetTimer();
}

void RewardButton::SetTimer() {
  onRewardDisable.Invoke();
  if (TimerController::Instance != nullptr)
    TimerController::Instance->StartTimer(key, coolDownSeconds);
  else
    engine::Log::Error("'" + Object().Path() + "' starts its cooldown but the scene has no TimerController");
  remainTime = coolDownSeconds;
  countdown_ = StartRoutine(TimerText());
}

engine::Routine RewardButton::TimerText() {
  while (remainTime > 0) {
    // Steps down before showing: a cooldown of 60 first reads 59, shows 0 for its last second and
    // ends after 60 waits.
    --remainTime;
    if (timerText) timerText->SetText(Timer::TimerText(remainTime));
    co_await engine::Seconds(1.0f);
  }
  onRewardEnable.Invoke();
}

void RewardButton::Describe(engine::TypeBuilder<RewardButton>& type) {
  type.Field("key", &RewardButton::key)
      .Field("reward", &RewardButton::reward)
      .Field("onRewardEnable", &RewardButton::onRewardEnable)
      .Field("onRewardDisable", &RewardButton::onRewardDisable)
      .Field("coolDownSeconds", &RewardButton::coolDownSeconds, engine::Bounds{0, 86400})
      .Field("timerText", &RewardButton::timerText)
      .Field("itemGiver", &RewardButton::itemGiver)
      .Field("iconsUI", &RewardButton::iconsUI)
      .Field("iconsParent", &RewardButton::iconsParent)
      .Operation("GetReward", &RewardButton::GetReward);
}

}  // namespace game
