#include "game/bag/Inventory.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "game/bag/SlotAddButton.h"
#include "game/widgets/InventoryItemUI.h"

namespace game {

void Inventory::OnInstanceCreated() {
  UIWindowBehaviour::OnWindowOpened.Add(this, &Inventory::OnWindowOpened);
}

void Inventory::OnInstanceDestroyed() {
  UIWindowBehaviour::OnWindowOpened.Remove(this, &Inventory::OnWindowOpened);
}

void Inventory::OnWindowOpened(const UIWindowBehaviour&) { Object().SetAsLastSibling(); }

void Inventory::UpdateDisplay() {
  if (ViewsFitSlots()) {
    for (std::size_t k = 0; k < UIItems.size(); ++k)
      UIItems[k]->ShowSlot(k < items.size() ? items[k] : nullptr, this);
  } else {
    RebuildViews();
  }
  OnItemCountChange.Raise();
  BagContents::UpdateDisplay();
}

bool Inventory::ViewsFitSlots() const {
  if (!panel || UIItems.size() != static_cast<std::size_t>(slots)) return false;
  for (const auto& view : UIItems)
    if (!view) return false;
  const bool wantsButton = slots < maxSlots;
  return wantsButton ? slotAddButtons.size() == 1 && slotAddButtons.front() : slotAddButtons.empty();
}

void Inventory::RebuildViews() {
  for (const auto& view : UIItems)
    if (view) GetScene().Destroy(view->Object());
  UIItems.clear();
  for (const auto& button : slotAddButtons)
    if (button) GetScene().Destroy(button->Object());
  slotAddButtons.clear();

  engine::SceneObject* parent = panel.Get();
  if (parent == nullptr) return;
  for (int k = 0; k < slots; ++k) {
    engine::SceneObject* copy = itemUITemplate.Instantiate(*parent);
    auto* view = copy ? copy->Get<InventoryItemUI>() : nullptr;
    if (view == nullptr) {
      engine::Log::Error("inventory slot template \"" + itemUITemplate.Name() + "\" has no InventoryItemUI");
      break;
    }
    view->SetItem(static_cast<std::size_t>(k) < items.size() ? items[static_cast<std::size_t>(k)] : nullptr,
                  this);
    view->Slot = k;
    UIItems.emplace_back(view);
  }
  if (slots < maxSlots) {
    engine::SceneObject* copy = slotAddButtonTemplate.Instantiate(*parent);
    if (auto* button = copy ? copy->Get<SlotAddButton>() : nullptr) slotAddButtons.emplace_back(button);
  }
}

void Inventory::Describe(engine::TypeBuilder<Inventory>& type) {
  type.Base<ItemContainer>()
      .Field("maxSlots", &Inventory::maxSlots, engine::Bounds{1, 200})
      .Field("itemUITemplate", &Inventory::itemUITemplate)
      .Field("slotAddButtonTemplate", &Inventory::slotAddButtonTemplate)
      .Field("panel", &Inventory::panel);
}

}  // namespace game
