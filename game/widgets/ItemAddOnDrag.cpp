#include "game/widgets/ItemAddOnDrag.h"

#include "engine/data/TypeRegistry.h"
#include "game/widgets/ItemPointerInteract.h"
#include "game/widgets/PutOnSlot.h"

namespace game {

void ItemAddOnDrag::OnDrop(const engine::PointerEvent& event) {
  const engine::SceneObject* dragged = event.dragged.Get();
  const ItemPointerInteract* source = dragged ? dragged->Get<ItemPointerInteract>() : nullptr;
  // A second finger dragging a slot that another finger carries brings nothing.
  if (source == nullptr || !source->IsCarriedBy(event.pointerId)) return;
  InventoryItemUI* putted = source->GetInventoryItemUI();
  if (itemUI && putted != nullptr) PutOnSlot(*itemUI, *putted);
}

void ItemAddOnDrag::Describe(engine::TypeBuilder<ItemAddOnDrag>& type) {
  type.Field("itemUI", &ItemAddOnDrag::itemUI);
}

}  // namespace game
