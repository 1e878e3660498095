#include "game/widgets/ItemDragSwitch.h"

#include "engine/data/TypeRegistry.h"
#include "game/widgets/ItemPointerInteract.h"

namespace game {

void ItemDragSwitch::OnFirstActivated() { ItemPointerInteract::IsCanDrag = true; }

void ItemDragSwitch::OnDestroyed() { ItemPointerInteract::IsCanDrag = false; }

void ItemDragSwitch::Describe(engine::TypeBuilder<ItemDragSwitch>&) {}

}  // namespace game
