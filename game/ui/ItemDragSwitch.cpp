#include "game/ui/ItemDragSwitch.h"

#include "game/ui/ItemPointerInteract.h"

namespace game {

void ItemDragSwitch::OnFirstActivated() { ItemPointerInteract::IsCanDrag = true; }

void ItemDragSwitch::OnDestroyed() { ItemPointerInteract::IsCanDrag = false; }

}  // namespace game
