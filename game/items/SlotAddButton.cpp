#include "game/items/SlotAddButton.h"

#include "game/items/Inventory.h"

namespace game {

void SlotAddButton::SlotAdd() {
  if (Inventory::Instance != nullptr) Inventory::Instance->AddSlots(1);
}

}  // namespace game
