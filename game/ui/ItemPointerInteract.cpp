#include "game/ui/ItemPointerInteract.h"

namespace game {

void ItemPointerInteract::OnTap() { onClickEvent.Invoke(); }

void ItemPointerInteract::OnCarryingChanged(bool carrying) { OnDragSwitch.Raise(carrying); }

}  // namespace game
