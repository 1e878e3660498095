#include "game/craft/CraftOnDropItem.h"

#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/widgets/ItemPointerInteract.h"

namespace game {

void CraftOnDropItem::OnDrop(const engine::PointerEvent& event) {
  const engine::SceneObject* dragged = event.dragged.Get();
  const ItemPointerInteract* source = dragged ? dragged->Get<ItemPointerInteract>() : nullptr;
  // The drop counts only when the pointer that made it is the one carrying the item.
  if (source == nullptr || !source->IsCarriedBy(event.pointerId)) return;
  InventoryItemUI* slot = source->GetInventoryItemUI();
  if (craftButton && slot != nullptr) craftButton->AddItemOnDrag(*slot);
}

// The event belongs to the class, not to one slot, so a click reaches each subscribed cell and the
// item test in AddItemOnDrag picks the one that matches.
void CraftOnDropItem::OnFirstActivated() {
  InventoryItemUI::OnItemClick.Add(this, &CraftOnDropItem::AddOnClick);
}

void CraftOnDropItem::OnDestroyed() {
  InventoryItemUI::OnItemClick.Remove(this, &CraftOnDropItem::AddOnClick);
}

void CraftOnDropItem::AddOnClick(InventoryItemUI* slot) {
  // Cells replaced during this very tap still hear it; only the cells on screen may act.
  if (IsDestroyed()) return;
  if (craftButton && slot != nullptr) craftButton->AddItemOnDrag(*slot);
}

void CraftOnDropItem::Describe(engine::TypeBuilder<CraftOnDropItem>& type) {
  type.Field("craftButton", &CraftOnDropItem::craftButton);
}

}  // namespace game
