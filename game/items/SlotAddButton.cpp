#include "game/items/SlotAddButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/items/Inventory.h"

namespace game {

void SlotAddButton::SlotAdd() {
  if (Inventory::Instance != nullptr) Inventory::Instance->AddSlots(1);
}

void SlotAddButton::Describe(engine::TypeBuilder<SlotAddButton>& type) {
  type.Operation("SlotAdd", &SlotAddButton::SlotAdd);
}

}  // namespace game
