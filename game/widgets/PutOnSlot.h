#pragma once

namespace game {

class InventoryItemUI;

// Drops the stack shown by `putted` onto the slot shown by `slot`: moves it to an empty slot,
// merges it into a stack of the same item, never swaps different items. The views may belong to
// two containers; both are saved as one change.
void PutOnSlot(InventoryItemUI& slot, InventoryItemUI& putted);

}  // namespace game
