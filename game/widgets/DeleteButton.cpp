#include "game/widgets/DeleteButton.h"

#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"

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

void DeleteButton::OnInstanceCreated() {
  UIWindowBehaviour::OnWindowOpened.Add(this, &DeleteButton::OnWindowOpened);
}

void DeleteButton::OnInstanceDestroyed() {
  UIWindowBehaviour::OnWindowOpened.Remove(this, &DeleteButton::OnWindowOpened);
}

void DeleteButton::OnWindowOpened(const UIWindowBehaviour&) {
  DeleteModeOff();
  Object().SetAsLastSibling();
}

void DeleteButton::DeleteModeOff() {
  if (isDeleteModeActive) DeleteModeSwitch();
}

void DeleteButton::Describe(engine::TypeBuilder<DeleteButton>& type) {
  type.Operation("DeleteModeSwitch", &DeleteButton::DeleteModeSwitch);
}

}  // namespace game
