#include "game/interact/Building.h"

namespace game {

void Building::InteractEffect() {
  onInteract.Invoke();
  Interactable::InteractEffect();
}

}  // namespace game
