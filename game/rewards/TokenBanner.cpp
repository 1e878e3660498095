#include "game/rewards/TokenBanner.h"

#include <string_view>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/rewards/BarAnimation.h"
#include "game/settings/InterfaceSettings.h"

namespace game {

void TokenBanner::OnFirstActivated() {
  SetButton(false);
  StartRoutine(Recharge());
}

void TokenBanner::OnShown() {
  if (HasStarted()) OnFirstActivated();
}

void TokenBanner::OnHidden() {
  SetButton(false);
  if (animator) animator->Play(animator->restingState);
}

void TokenBanner::Play(const char* state) {
  if (!animator) return;
  // Without motion the banner stands where its slide would end: out at once, gone at once.
  if (InterfaceSettings::ReducesMotion()) {
    animator->Play(std::string_view(state) == "Appear" ? "Up" : animator->restingState);
    return;
  }
  animator->Play(state);
}

void TokenBanner::SetButton(bool interactable) {
  if (button) button->SetInteractable(interactable);
}

engine::Routine TokenBanner::Recharge() {
  co_await engine::Seconds(recharge);
  timer_ = StartRoutine(Timer());
}

engine::Routine TokenBanner::Timer() {
  if (bar) bar->SetFillAmount(1.0f);
  SetButton(true);
  Play("Appear");
  if (!InterfaceSettings::ReducesMotion()) spin_ = StartRoutine(RotateObject(rotatedObject, 1.0f));
  co_await engine::Seconds(animationTime);
  startTime = GetScene().Time();
  StartRoutine(BarAnimation(bar, startTime, seconds));
  co_await engine::Seconds(seconds);
  spin_.Stop();
  Play("Disappear");
  SetButton(false);
  StartRoutine(Recharge());
}

engine::Routine TokenBanner::RotateObject(engine::Handle<engine::SceneObject> object, float speed) {
  // Has no end of its own while the object lives; Timer stops it through spin_.
  while (object) {
    object->SetLocalRotation(object->LocalRotation() - speed);
    co_await engine::FixedStep();
  }
}

void TokenBanner::Dissapear() {
  SetButton(false);
  // Must come before the new Recharge, which it would stop as well; it also ends a running bar,
  // spin and offer.
  StopAllRoutines();
  Play("Disappear");
  StartRoutine(Recharge());
}

void TokenBanner::Describe(engine::TypeBuilder<TokenBanner>& type) {
  type.Field("seconds", &TokenBanner::seconds, engine::Bounds{0, 3600})
      .Field("recharge", &TokenBanner::recharge, engine::Bounds{0, 86400})
      .Field("bar", &TokenBanner::bar)
      .Field("animator", &TokenBanner::animator)
      .Field("button", &TokenBanner::button)
      .Field("animationTime", &TokenBanner::animationTime, engine::Bounds{0, 60})
      .Field("rotatedObject", &TokenBanner::rotatedObject)
      .Operation("Dissapear", &TokenBanner::Dissapear);
}

}  // namespace game
