#include "game/storage/StorageBounce.h"

#include "engine/data/TypeRegistry.h"
#include "game/storage/StorageItemUI.h"
#include "game/storage/StoragePanel.h"
#include "game/widgets/InventoryItemUI.h"

namespace game {

void StorageBounce::OnFirstActivated() {
  subscribed_ = storagePanel;
  if (subscribed_) subscribed_->OnNewItem.Add(this, &StorageBounce::OnNewItem);
}

void StorageBounce::OnDestroyed() {
  if (subscribed_) subscribed_->OnNewItem.Remove(this, &StorageBounce::OnNewItem);
  subscribed_ = nullptr;
}

void StorageBounce::OnNewItem(int slot) { StartRoutine(BounceNextFrame(slot)); }

engine::Routine StorageBounce::BounceNextFrame(int slot) {
  co_await engine::NextFrame();
  if (!subscribed_) co_return;
  for (const engine::Handle<StorageItemUI>& view : subscribed_->UIItems())
    if (view && view->ItemUI() != nullptr && view->ItemUI()->Slot == slot)
      view->ItemUI()->PlayBounceAnimation();
}

void StorageBounce::Describe(engine::TypeBuilder<StorageBounce>& type) {
  type.Field("storagePanel", &StorageBounce::storagePanel);
}

}  // namespace game
