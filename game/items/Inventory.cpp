/*
 * Keeps the slot views in step with the container by destroying them all and building new ones on
 * each display update. The change event follows, and the base update runs last to save and link
 * the stacks. The first inventory created holds the shared Instance pointer until it is destroyed.
 */
#include "game/items/Inventory.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "game/items/SlotAddButton.h"
#include "game/ui/InventoryItemUI.h"

namespace game {

void Inventory::OnCreated() {
  if (Instance != nullptr && Instance != this) {
    GetScene().Destroy(*this);
    return;
  }
  Instance = this;
}

void Inventory::OnDestroyed() {
  // A rejected duplicate comes through here too; the comparison keeps it from clearing the pointer
  // to the inventory that stays.
  if (Instance == this) Instance = nullptr;
}

void Inventory::UpdateDisplay() {
  for (const auto& view : UIItems)
    if (view) GetScene().Destroy(view->Object());
  UIItems.clear();
  for (const auto& button : slotAddButtons)
    if (button) GetScene().Destroy(button->Object());
  slotAddButtons.clear();

  // Without a panel no views are made, but the event and the base update still run.
  if (engine::SceneObject* parent = panel.Get()) {
    for (int k = 0; k < slots; ++k) {
      engine::SceneObject* copy = itemUITemplate.Instantiate(*parent);
      auto* view = copy ? copy->Get<InventoryItemUI>() : nullptr;
      if (view == nullptr) {
        engine::Log::Error("inventory slot template \"" + itemUITemplate.Name() +
                           "\" has no InventoryItemUI");
        break;
      }
      // The loop counts slots, not list entries: a slot past the end of the list shows as empty,
      // and entries past slots get no view.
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
  OnItemCountChange.Raise();
  ItemContainer::UpdateDisplay();
}

void Inventory::Describe(engine::TypeBuilder<Inventory>& type) {
  type.Base<ItemContainer>()
      .Field("maxSlots", &Inventory::maxSlots)
      .Field("itemUITemplate", &Inventory::itemUITemplate)
      .Field("slotAddButtonTemplate", &Inventory::slotAddButtonTemplate)
      .Field("panel", &Inventory::panel);
}

}  // namespace game
