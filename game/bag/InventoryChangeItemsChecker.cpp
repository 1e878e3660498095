#include "game/bag/InventoryChangeItemsChecker.h"

#include "engine/data/TypeRegistry.h"
#include "game/widgets/InventoryItemUI.h"

namespace game {

void InventoryChangeItemsChecker::OnFirstActivated() {
  subscribed_ = inventory;
  if (Inventory* watched = subscribed_.Get())
    watched->OnNewItem.Add(this, &InventoryChangeItemsChecker::BounceAnimation);
}

void InventoryChangeItemsChecker::OnDestroyed() {
  if (Inventory* watched = subscribed_.Get())
    watched->OnNewItem.Remove(this, &InventoryChangeItemsChecker::BounceAnimation);
}

void InventoryChangeItemsChecker::BounceAnimation(int slot) { StartRoutine(BounceAnimationTimer(slot)); }

engine::Routine InventoryChangeItemsChecker::BounceAnimationTimer(int slot) {
  co_await engine::NextFrame();
  Inventory* watched = subscribed_.Get();
  if (watched == nullptr) co_return;
  for (const engine::Handle<InventoryItemUI>& view : watched->GetUIItems()) {
    if (view && view->Slot == slot) {
      view->PlayBounceAnimation();
      co_return;
    }
  }
}

void InventoryChangeItemsChecker::Describe(engine::TypeBuilder<InventoryChangeItemsChecker>& type) {
  type.Field("inventory", &InventoryChangeItemsChecker::inventory);
}

}  // namespace game
