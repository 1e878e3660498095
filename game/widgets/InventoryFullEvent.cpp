#include "game/widgets/InventoryFullEvent.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void InventoryFullEvent::OnFirstActivated() {
  subscribed_ = container;
  if (ItemContainer* watched = subscribed_.Get())
    watched->OnInventoryFull.Add(this, &InventoryFullEvent::InventoryFullEventTrigger);
}

void InventoryFullEvent::OnDestroyed() {
  if (ItemContainer* watched = subscribed_.Get())
    watched->OnInventoryFull.Remove(this, &InventoryFullEvent::InventoryFullEventTrigger);
}

void InventoryFullEvent::Describe(engine::TypeBuilder<InventoryFullEvent>& type) {
  type.Field("container", &InventoryFullEvent::container)
      .Field("onInventoryFull", &InventoryFullEvent::onInventoryFull);
}

}  // namespace game
