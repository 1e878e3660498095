#include "game/bag/SlotAddButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/windows/UIWindowBehaviour.h"

namespace game {

void SlotAddButton::SlotAdd() {
  if (houseWindow) houseWindow->OpenWindow();
}

void SlotAddButton::Describe(engine::TypeBuilder<SlotAddButton>& type) {
  type.Field("houseWindow", &SlotAddButton::houseWindow).Operation("SlotAdd", &SlotAddButton::SlotAdd);
}

}  // namespace game
