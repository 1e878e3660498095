#include "game/widgets/PutOnSlot.h"

#include <algorithm>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "game/items/Counts.h"
#include "game/items/ItemContainer.h"
#include "game/widgets/InventoryItemUI.h"

namespace game {

void PutOnSlot(InventoryItemUI& slot, InventoryItemUI& putted) {
  if (&slot == &putted) return;
  // An empty slot dragged has nothing to move.
  const Stack source = putted.ContainedItem();
  if (!source) return;
  // Handles, because the first display update below rebuilds (destroys) both views.
  const engine::Handle<ItemContainer> targetContainer(slot.Container());
  const engine::Handle<ItemContainer> sourceContainer(putted.Container());
  const Stack target = slot.ContainedItem();
  const int targetSlot = slot.Slot;
  if (!targetContainer || !sourceContainer) return;
  // A view outside its container's slots cannot take the stack; emptying the source then
  // would lose it.
  if (!target && (targetSlot < 0 || static_cast<std::size_t>(targetSlot) >= targetContainer->items.size()))
    return;

  // A move between two saved containers is one change: a kill never keeps the stack in both or
  // in neither.
  const engine::PrefsStore::Batch oneChange = slot.GetScene().Prefs().BeginBatch();
  if (!target) {
    targetContainer->FillSlot(targetSlot, std::make_shared<InventoryItem>(source->ItemData, source->Count));
    sourceContainer->DeleteCell(source);
  } else if (target->ItemData == source->ItemData) {
    const int room = std::max(0, SubtractCounts(target->ItemData->maxStack, target->Count));
    if (source->Count > room) {
      target->Count = target->ItemData->maxStack;
      source->Count -= room;
    } else {
      target->Count += source->Count;
      sourceContainer->DeleteCell(source);
    }
  }
  if (targetContainer) targetContainer->Refresh();
  if (sourceContainer) sourceContainer->Refresh();
}

}  // namespace game
