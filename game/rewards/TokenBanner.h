#pragma once

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"

namespace game {

// An advert offer that comes and goes by itself: every `recharge` seconds the banner slides in,
// stays `seconds` seconds while its bar empties and an ornament spins, and slides out again. Its
// button's actions request the reward and call Dissapear, which takes the banner away at once and
// starts the next wait. Nothing is saved: after a start the first banner comes `recharge` seconds
// later.
//
// States: waiting, appearing (button already live, bar full), up (bar emptying), waiting again.
class TokenBanner : public engine::Component {
 public:
  // How long the banner stays up once it has appeared; seconds of game time, default 20.
  float seconds = 20.0f;
  // Wait before each appearance, from the start and from each disappearance; seconds, default 240.
  float recharge = 240.0f;
  // Time-left bar; its fill runs from 1 down to 0 over `seconds`.
  engine::Handle<engine::UiImage> bar;
  // Plays the states "Appear" and "Disappear".
  engine::Handle<engine::AnimationPlayer> animator;
  // The banner's button; tappable only while the banner is up.
  engine::Handle<engine::UiButton> button;
  // Length of the appear animation; the countdown starts after it. Seconds, default 0.5.
  float animationTime = 0.5f;
  // Optional ornament spun while the banner is up, one degree a fixed step.
  engine::Handle<engine::SceneObject> rotatedObject;
  // Game time the current countdown started (not scene data).
  float startTime = 0.0f;

  // Takes the banner away early and starts the next full wait.
  void Dissapear();

  bool IsUp() const { return timer_.IsRunning(); }

  static void Describe(engine::TypeBuilder<TokenBanner>& type);

 protected:
  void OnFirstActivated() override;
  // Hiding ends the cycle's routines; shown again, the banner starts over with a full wait
  // instead of staying away for good.
  void OnShown() override;
  void OnHidden() override;

 private:
  engine::Routine Recharge();
  engine::Routine Timer();
  static engine::Routine RotateObject(engine::Handle<engine::SceneObject> object, float speed);
  void Play(const char* state);
  void SetButton(bool interactable);

  engine::RoutineHandle timer_;
  engine::RoutineHandle spin_;
};

}  // namespace game
