/*
 * Takes a guest through its visit with two routines, Arrive and WalkBack. An answer from
 * GuestPanel reaches Expire or GoAway, and both call Leave, which stops the running routine,
 * schedules the object's removal and starts the way back. The Leaving state makes later answers
 * void, and the events are raised after that state is set.
 */
#include "game/guests/Guest.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "game/guests/GuestPanel.h"
#include "game/items/SaveSystem.h"
#include "game/settings/Sound.h"

namespace game {
namespace {

// How near the end of its path a guest counts as arrived, world units: the agent's own stop
// rule leaves it within its stopping distance, a little more when the cat stands close.
constexpr float kThere = 0.15f;

bool Near(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y) <= kThere; }

void PlayIfSet(engine::AnimationPlayer* player, const char* state) {
  if (player != nullptr) player->Play(state);
}

}  // namespace

void Guest::OnFirstActivated() {
  GuestPanel::OnGuestAccept.Add(this, &Guest::Expire);
  GuestPanel::OnGuestDecline.Add(this, &Guest::GoAway);
  // Read before Arrive starts, while the guest has not yet walked anywhere.
  boardAt_ = Object().WorldPosition();
  if (bubble) bubble->Hide();
  if (arriveSound.IsSet() && Sound::Instance != nullptr) Sound::Instance->Play(arriveSound);
  StartRoutine(Arrive());
}

void Guest::OnDestroyed() {
  GuestPanel::OnGuestAccept.Remove(this, &Guest::Expire);
  GuestPanel::OnGuestDecline.Remove(this, &Guest::GoAway);
}

void Guest::Expire() {
  // One answer per visit: a leaving guest was answered already.
  if (state_ == State::Leaving) return;
  // Only an acceptance is recorded, under the object's name; GoAway saves nothing.
  if (SaveSystem::Instance != nullptr) SaveSystem::Instance->GuestExpire(Object().Name());
  Leave();
  OnGuestExpire.Raise();
}

void Guest::GoAway() {
  if (state_ == State::Leaving) return;
  Leave();
  OnGuestGoAway.Raise();
}

void Guest::Leave() {
  state_ = State::Leaving;
  // An answer can come during the arrival; Arrive would then go on to show the bubble and set the
  // state back to Waiting. This must stay ahead of starting WalkBack, which it would stop as well.
  StopAllRoutines();
  if (bubble) bubble->Hide();
  // The delay counts from the answer, not from the end of the walk: of 3 seconds, a full default
  // walk of 2 leaves 1 for the ride out.
  GetScene().Destroy(Object(), kLeaveSeconds);
  StartRoutine(WalkBack());
}

bool Guest::IsStillWalking(float giveUpAt) const {
  if (!agent || GetScene().Time() >= giveUpAt) return false;
  // Both conditions are needed: a guest may pass close to the end while moving, or stand still far
  // from it when blocked. The blocked one keeps walking until the time limit.
  return !(Near(Object().WorldPosition(), agent->PathEnd()) && agent->Velocity() == engine::Vec3{});
}

engine::Routine Guest::Arrive() {
  PlayIfSet(boat.Get(), "Arrive");
  PlayIfSet(animator.Get(), "Arrive");
  co_await engine::Seconds(rideTime);
  if (standPoint) {
    const engine::Vec3 place = standPoint->WorldPosition();
    if (agent) agent->SetDestination(place);
    PlayIfSet(animator.Get(), "Walk");
    // The limit starts after the ride, so rideTime does not use up any of the walk.
    const float giveUpAt = GetScene().Time() + walkTime;
    while (IsStillWalking(giveUpAt)) co_await engine::NextFrame();
  }
  PlayIfSet(animator.Get(), "Idle");
  state_ = State::Waiting;
  if (bubble) bubble->Show();
}

engine::Routine Guest::WalkBack() {
  Object().SetTurnedAround(true);
  if (agent) agent->SetDestination(boardAt_);
  PlayIfSet(animator.Get(), "Walk");
  const float giveUpAt = GetScene().Time() + walkTime;
  while (IsStillWalking(giveUpAt)) co_await engine::NextFrame();
  PlayIfSet(animator.Get(), "GoAway");
  PlayIfSet(boat.Get(), "Leave");
}

void Guest::Describe(engine::TypeBuilder<Guest>& type) {
  type.Field("animator", &Guest::animator)
      .Field("agent", &Guest::agent)
      .Field("boat", &Guest::boat)
      .Field("standPoint", &Guest::standPoint)
      .Field("bubble", &Guest::bubble)
      .Field("arriveSound", &Guest::arriveSound)
      .Field("rideTime", &Guest::rideTime, engine::Bounds{0, 60})
      .Field("walkTime", &Guest::walkTime, engine::Bounds{0, 60});
}

}  // namespace game
