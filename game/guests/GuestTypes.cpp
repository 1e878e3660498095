#include "game/guests/GuestTypes.h"

#include "game/guests/Guest.h"
#include "game/guests/GuestPanel.h"
#include "game/guests/GuestSpawn.h"

namespace game {

void RegisterGuestTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<Guest>("Guest");
  registry.AddComponent<GuestSpawn>("GuestSpawn");
  registry.AddComponent<GuestPanel>("GuestPanel");
}

}  // namespace game
