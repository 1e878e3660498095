#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/items/ItemContainer.h"

namespace game {

// Turns a container's "no room" into feedback authored in the scene, every time it says no.
class InventoryFullEvent : public engine::Component {
 public:
  engine::Handle<ItemContainer> container;
  engine::ActionList onInventoryFull;

  static void Describe(engine::TypeBuilder<InventoryFullEvent>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  void InventoryFullEventTrigger() { onInventoryFull.Invoke(); }

  engine::Handle<ItemContainer> subscribed_;
};

}  // namespace game
