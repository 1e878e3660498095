#include "game/widgets/ItemPointerInteract.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void ItemPointerInteract::OnTap() { onClickEvent.Invoke(); }

void ItemPointerInteract::OnCarryingChanged(bool carrying) { OnDragSwitch.Raise(carrying); }

void ItemPointerInteract::Describe(engine::TypeBuilder<ItemPointerInteract>& type) {
  type.Base<IconDrag>().Field("onClickEvent", &ItemPointerInteract::onClickEvent);
}

}  // namespace game
