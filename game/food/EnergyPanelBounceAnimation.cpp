#include "game/food/EnergyPanelBounceAnimation.h"

#include "engine/data/TypeRegistry.h"
#include "game/food/EnergyPanel.h"
#include "game/food/FoodChooseButton.h"
#include "game/items/ItemContainer.h"
#include "game/widgets/InventoryItemUI.h"

namespace game {

void EnergyPanelBounceAnimation::OnFirstActivated() {
  // Without a panel or a tray the handle stays empty, and both subscribing and unsubscribing are
  // skipped.
  subscribed_ = energyPanel ? energyPanel->FoodItems() : nullptr;
  if (subscribed_) subscribed_->OnNewItem.Add(this, &EnergyPanelBounceAnimation::BounceAnimation);
}

void EnergyPanelBounceAnimation::OnDestroyed() {
  if (subscribed_) subscribed_->OnNewItem.Remove(this, &EnergyPanelBounceAnimation::BounceAnimation);
  subscribed_ = nullptr;
}

void EnergyPanelBounceAnimation::BounceAnimation(int slot) { StartRoutine(BounceWait(slot)); }

engine::Routine EnergyPanelBounceAnimation::BounceWait(int slot) {
  // The tray can report the item while MoveToTray is still at work; a button bounced at once would
  // be destroyed by the redraw that follows.
  co_await engine::NextFrame();
  // The panel may have gone during the frame waited.
  if (!energyPanel) co_return;
  for (const engine::Handle<FoodChooseButton>& button : energyPanel->UIItems())
    if (button && button->ItemUI() != nullptr && button->ItemUI()->Slot == slot)
      button->ItemUI()->PlayBounceAnimation();
}

void EnergyPanelBounceAnimation::Describe(engine::TypeBuilder<EnergyPanelBounceAnimation>& type) {
  type.Field("energyPanel", &EnergyPanelBounceAnimation::energyPanel);
}

}  // namespace game
