#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/bag/Inventory.h"

namespace game {

// Bounces the bag slot that just received items, so the player sees where a new stack went.
class InventoryChangeItemsChecker : public engine::Component {
 public:
  engine::Handle<Inventory> inventory;

  static void Describe(engine::TypeBuilder<InventoryChangeItemsChecker>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  void BounceAnimation(int slot);
  // The notice comes before the bag redraws, so the views are looked up a frame later.
  engine::Routine BounceAnimationTimer(int slot);

  // The inventory subscribed to, kept so the handler is removed from that one even if the field
  // was changed since.
  engine::Handle<Inventory> subscribed_;
};

}  // namespace game
