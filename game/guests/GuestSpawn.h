#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/guests/Guest.h"

namespace game {

// The pier's arrival spot: it sends the guests one after another, each after a wait, in the
// order authored. A guest that leaves starts the next wait; an accepted guest drops out of the
// turn for good, also at later launches.
class GuestSpawn : public engine::Component {
 public:
  // The guest templates in the order they come, each carrying a Guest; the template's name is the
  // key of its accepted mark.
  std::vector<engine::Template> guests;
  // Seconds of game time before each arrival. At least Guest::kLeaveSeconds keeps two guests
  // from standing at the pier together.
  float guestSpawnTime = 360.0f;
  // Place in `guests` of the next to come; not saved, so every launch starts with the first
  // guest not yet accepted.
  int currentGuestIndex = 0;
  // The last guest sent.
  engine::Handle<Guest> currentGuest;

  bool IsWaiting() const { return arrivalRoutine.IsRunning(); }

  static void Describe(engine::TypeBuilder<GuestSpawn>& type);

 protected:
  // Starts the first wait and listens for guests leaving.
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  // Drops the accepted guests and, while any remain, starts the wait for the next; a wait
  // already running starts over, so there is never more than one.
  void StartTimer();
  engine::Routine Arrival();

  engine::RoutineHandle arrivalRoutine;
};

}  // namespace game
