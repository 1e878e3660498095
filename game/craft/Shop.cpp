/*
 * Doubles the production speed shared through Bench while one countdown routine runs, then sets it
 * back to 1. StartIncProduce replaces that routine, TimerStart redraws the bar and the text each
 * second, and EndBoost undoes the boost, whether the time ran out or the object was hidden.
 */
#include "game/craft/Shop.h"

#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/craft/Bench.h"
#include "game/items/Timer.h"
#include "game/settings/Sound.h"

namespace game {

void Shop::StartIncProduce() {
  if (Sound::Instance != nullptr && boostSound.IsSet()) Sound::Instance->Play(boostSound);
  // The old countdown is stopped first; left running, it would reach EndBoost in the middle of the
  // new boost.
  timer_.Stop();
  timer_ = StartRoutine(TimerStart());
}

void Shop::OnHidden() {
  timer_ = engine::RoutineHandle();
  if (boosting_) EndBoost();
}

void Shop::EndBoost() {
  boosting_ = false;
  Bench::ProductionSpeed = 1.0f;
  if (barParent) barParent->Hide();
}

engine::Routine Shop::TimerStart() {
  if (barParent) barParent->Show();
  // A boost that starts over shows a full bar, not the one it replaces.
  if (bar) bar->SetFillAmount(1.0f);
  Bench::ProductionSpeed = 2.0f;
  boosting_ = true;
  int seconds = increaseProductionTime;
  while (seconds > 0) {
    if (timerText) timerText->SetText(Timer::TimerText(seconds));
    co_await engine::Seconds(1.0f);
    --seconds;
    // With a length of 180 the first step gives 179/180, about 0.99. A length of 0 skips the loop,
    // so nothing is divided by it.
    if (bar) bar->SetFillAmount(static_cast<float>(seconds) / static_cast<float>(increaseProductionTime));
  }
  EndBoost();
}

void Shop::Describe(engine::TypeBuilder<Shop>& type) {
  type.Field("barParent", &Shop::barParent)
      .Field("bar", &Shop::bar)
      .Field("timerText", &Shop::timerText)
      .Field("increaseProductionTime", &Shop::increaseProductionTime, engine::Bounds{0, 86400})
      .Field("boostSound", &Shop::boostSound)
      .Operation("StartIncProduce", &Shop::StartIncProduce);
}

}  // namespace game
