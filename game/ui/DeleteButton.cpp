/*
 * Flips delete mode and announces each change through a static event.
 */
#include "game/ui/DeleteButton.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void DeleteButton::DeleteModeSwitch() {
  if (isDeleteModeActive) {
    // Raised before the flag flips, so a handler that reads isDeleteModeActive here still finds it
    // true.
    OnDeleteOff.Raise();
    isDeleteModeActive = false;
  } else {
    OnDeleteOn.Raise();
    isDeleteModeActive = true;
  }
}

void DeleteButton::Describe(engine::TypeBuilder<DeleteButton>& type) {
  type.Operation("DeleteModeSwitch", &DeleteButton::DeleteModeSwitch);
}

}  // namespace game
