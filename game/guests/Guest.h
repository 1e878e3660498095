#pragma once

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneStatic.h"
#include "engine/core/Vec3.h"
#include "engine/data/SoundClip.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/nav/NavAgent.h"

namespace game {

using GuestGoAwayEvent = engine::SceneEvent<>;

// A visitor at the pier, on every guest template. It rides in on the boat, walks to its place
// and shows its offer; the offer's answer (through GuestPanel's events) sends it back to the boat
// and away. An accepted guest marks itself so that it never comes again.
//
// States: arriving (riding in, walking to its place), waiting (offer shown), leaving.
class Guest : public engine::Component {
 public:
  // A guest was declined and is leaving; it may come again in its turn.
  static inline GuestGoAwayEvent OnGuestGoAway;
  // A guest was accepted and is leaving for good.
  static inline GuestGoAwayEvent OnGuestExpire;

  // The guest's look: "Arrive" as it appears (the ride in and the step onto the pier), "Walk" and
  // "Idle" ashore, "GoAway" once it is back at the boat (the ride out). A state the player lacks
  // is refused with an error line and changes nothing else.
  engine::Handle<engine::AnimationPlayer> animator;
  // The guest's walker; unset: the guest stands where it appears.
  engine::Handle<engine::NavAgent> agent;
  // The pier's boat, outside the template: plays "Arrive" as the guest appears and "Leave" as it
  // rides out. Unset: no boat.
  engine::Handle<engine::AnimationPlayer> boat;
  // Where the guest waits with its offer, outside the template; unset: where it appears.
  engine::Handle<engine::SceneObject> standPoint;
  // The offer bubble, shown while the guest waits; hidden from the start.
  engine::Handle<engine::SceneObject> bubble;
  // Played as the guest appears; unset plays nothing.
  engine::SoundClip arriveSound;
  // Seconds of game time from appearing until the guest stands on the pier: the length of its
  // look's "Arrive". Default 1.5.
  float rideTime = 1.5f;
  // Longest walk, seconds of game time, before the guest counts as there: a path blocked by the
  // cat must not keep the offer hidden or the guest on the island. Default 2.
  float walkTime = 2.0f;
  // Seconds from the answer until the copy is gone; a spawn wait at least this long keeps two
  // guests from meeting at the pier.
  static constexpr float kLeaveSeconds = 3.0f;

  enum class State { Arriving, Waiting, Leaving };
  State CurrentState() const { return state_; }

  static void Describe(engine::TypeBuilder<Guest>& type);

 protected:
  // Subscribes to the offer's answers and starts the ride in.
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  void Expire();
  void GoAway();
  void Leave();
  engine::Routine Arrive();
  engine::Routine WalkBack();
  bool IsStillWalking(float giveUpAt) const;

  State state_ = State::Arriving;
  // Where the guest stepped off the boat, so that it boards there again.
  engine::Vec3 boardAt_;
};

}  // namespace game
