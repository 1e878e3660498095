#include "game/ui/DeleteButton.h"

namespace game {

void DeleteButton::DeleteModeSwitch() {
  if (isDeleteModeActive) {
    OnDeleteOff.Raise();
    isDeleteModeActive = false;
  } else {
    OnDeleteOn.Raise();
    isDeleteModeActive = true;
  }
}

void DeleteButton::DeleteModeOff() {
  if (isDeleteModeActive) DeleteModeSwitch();
}

}  // namespace game
