#include "game/widgets/InventoryItemUI.h"

#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/items/ItemContainer.h"
#include "game/items/ToolData.h"
#include "game/settings/InterfaceSettings.h"
#include "game/widgets/DeleteButton.h"

namespace game {

void InventoryItemUI::SetItem(Stack item) {
  // A stack of no item, such as a price left without its item in the scene data, draws as none.
  if (!item || item->ItemData == nullptr) {
    if (icon) icon->Object().Hide();
    return;
  }
  containedItem_ = std::move(item);
  shownData_ = containedItem_->ItemData;
  shownCount_ = containedItem_->Count;
  if (icon) {
    icon->Object().Show();
    icon->SetSprite(containedItem_->ItemData->Sprite);
  }
  const bool isTool = dynamic_cast<const ToolData*>(containedItem_->ItemData) != nullptr;
  if (toolDurabilityBar) toolDurabilityBar->Object().SetShown(isTool);
  if (countText) {
    countText->SetEnabled(!isTool);
    if (!isTool) countText->SetText(std::to_string(containedItem_->Count));
  }
  if (isTool && toolDurabilityBar)
    toolDurabilityBar->SetFillAmount(static_cast<float>(containedItem_->Count) /
                                     static_cast<float>(containedItem_->ItemData->maxStack));
}

// A kept view outlives the stack it showed, so a slot that empties takes away everything that
// stack drew, not only its icon as SetItem(nullptr) does.
void InventoryItemUI::ShowEmpty() {
  shownData_ = nullptr;
  shownCount_ = 0;
  if (icon) icon->Object().Hide();
  if (countText) countText->SetText("");
  if (toolDurabilityBar) toolDurabilityBar->Object().Hide();
}

void InventoryItemUI::SetItem(Stack item, ItemContainer* container) {
  container_ = container;
  SetItem(std::move(item));
}

void InventoryItemUI::ShowSlot(const Stack& item, ItemContainer* container) {
  const bool same = item == containedItem_ && container == container_.Get() &&
                    (!item || (item->ItemData == shownData_ && item->Count == shownCount_));
  if (same) return;
  if (item) return SetItem(item, container);
  container_ = container;
  containedItem_ = nullptr;
  ShowEmpty();
  if (animator && animator->CurrentState() == "ShakeAnimation") animator->Play("New State");
  if (deleteButton) deleteButton->Hide();
}

void InventoryItemUI::ClickOnItem() { OnItemClick.Raise(this); }

void InventoryItemUI::PlayBounceAnimation() {
  if (animator && Object().IsActiveInScene() && !InterfaceSettings::ReducesMotion()) animator->Play("Bounce");
}

void InventoryItemUI::DeleteItemInCell() {
  // Only bag slots take part in delete mode, so the container is the bag.
  if (ItemContainer* container = Container()) container->DeleteCell(containedItem_);
  if (DeleteButton::Instance != nullptr) DeleteButton::Instance->DeleteModeSwitch();
}

void InventoryItemUI::OnFirstActivated() {
  if (!isDeleted) return;
  DeleteButton::OnDeleteOn.Add(this, &InventoryItemUI::OnDeleteOn);
  DeleteButton::OnDeleteOff.Add(this, &InventoryItemUI::OnDeleteOff);
}

void InventoryItemUI::OnDestroyed() {
  if (!isDeleted) return;
  DeleteButton::OnDeleteOn.Remove(this, &InventoryItemUI::OnDeleteOn);
  DeleteButton::OnDeleteOff.Remove(this, &InventoryItemUI::OnDeleteOff);
}

void InventoryItemUI::OnDeleteOn() {
  if (!CanShake()) return;
  animator->Play("ShakeAnimation");
  if (deleteButton) deleteButton->Show();
}

void InventoryItemUI::OnDeleteOff() {
  if (!CanShake()) return;
  animator->Play("New State");
  if (deleteButton) deleteButton->Hide();
}

void InventoryItemUI::Describe(engine::TypeBuilder<InventoryItemUI>& type) {
  type.Field("deleteButton", &InventoryItemUI::deleteButton)
      .Field("animator", &InventoryItemUI::animator)
      .Field("countText", &InventoryItemUI::countText)
      .Field("icon", &InventoryItemUI::icon)
      .Field("toolDurabilityBar", &InventoryItemUI::toolDurabilityBar)
      .Field("isDeleted", &InventoryItemUI::isDeleted)
      .Operation("ClickOnItem", &InventoryItemUI::ClickOnItem)
      .Operation("PlayBounceAnimation", &InventoryItemUI::PlayBounceAnimation)
      .Operation("DeleteItemInCell", &InventoryItemUI::DeleteItemInCell);
}

}  // namespace game
