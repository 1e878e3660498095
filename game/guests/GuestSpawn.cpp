/*
 * Runs the guest queue as a loop of timer and events: StartTimer starts Arrival, Arrival waits and
 * puts one guest on the pier, and that guest's leaving calls StartTimer again. Once the list is
 * empty, no further wait starts.
 */
#include "game/guests/GuestSpawn.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/items/SaveSystem.h"

namespace game {

void GuestSpawn::OnFirstActivated() {
  StartTimer();
  Guest::OnGuestExpire.Add(this, &GuestSpawn::StartTimer);
  Guest::OnGuestGoAway.Add(this, &GuestSpawn::StartTimer);
}

void GuestSpawn::OnDestroyed() {
  Guest::OnGuestExpire.Remove(this, &GuestSpawn::StartTimer);
  Guest::OnGuestGoAway.Remove(this, &GuestSpawn::StartTimer);
}

void GuestSpawn::StartTimer() {
  if (SaveSystem* saves = SaveSystem::Instance) {
    // Walks from the back because an erase shifts only the entries behind it, which are already
    // checked. With three guests the body sees 2, 1, 0.
    for (std::size_t i = guests.size(); i-- > 0;)
      if (saves->IsGuestExpired(guests[i].Name()))
        guests.erase(guests.begin() + static_cast<std::ptrdiff_t>(i));
  }
  arrivalRoutine.Stop();
  arrivalRoutine = guests.empty() ? engine::RoutineHandle() : StartRoutine(Arrival());
}

engine::Routine GuestSpawn::Arrival() {
  co_await engine::Seconds(guestSpawnTime);
  // Past the end the turn goes back to the first entry: with two guests in the list, index 2
  // becomes 0.
  if (currentGuestIndex < 0 || currentGuestIndex >= static_cast<int>(guests.size())) currentGuestIndex = 0;
  const engine::Template& next = guests[static_cast<std::size_t>(currentGuestIndex)];
  ++currentGuestIndex;
  engine::SceneObject* copy = next.Instantiate(GetScene(), Object().WorldPosition());
  if (copy == nullptr) co_return;
  // StartTimer looks up accepted marks by the template's name, so the copy must carry that same
  // name.
  copy->SetName(next.Name());
  currentGuest = copy->Get<Guest>();
  if (!currentGuest)
    engine::Log::Error("guest template '" + next.Name() +
                       "' carries no Guest: it never leaves, and no other guest comes");
}

void GuestSpawn::Describe(engine::TypeBuilder<GuestSpawn>& type) {
  type.Field("guests", &GuestSpawn::guests)
      .Field("guestSpawnTime", &GuestSpawn::guestSpawnTime, engine::Bounds{0, 86400})
      .Field("currentGuestIndex", &GuestSpawn::currentGuestIndex, engine::Bounds{0, 1000});
}

}  // namespace game
