#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/items/ItemContainer.h"

namespace game {

class InventoryItemUI;
class SlotAddButton;

// The player's inventory: the container the whole game adds to and takes from. It shows one slot
// view per slot under its panel, rebuilt on every change, and an add-slot button while it may
// still grow.
class Inventory : public ItemContainer {
 public:
  // The first inventory created; a later one removes itself.
  static inline Inventory* Instance = nullptr;
  // The most slots the inventory may have.
  int maxSlots = 0;
  // Copied once per slot; must carry an InventoryItemUI.
  engine::Template itemUITemplate;
  // Copied after the slot views while slots < maxSlots; must carry a SlotAddButton.
  engine::Template slotAddButtonTemplate;
  // Parent of the slot views and the add-slot button.
  engine::Handle<engine::SceneObject> panel;
  // Raised on every display update, after the views were rebuilt.
  engine::Event<> OnItemCountChange;

  // The slot views of the last rebuild, in slot order; keep none across a change.
  const std::vector<engine::Handle<InventoryItemUI>>& GetUIItems() const { return UIItems; }
  const std::vector<engine::Handle<SlotAddButton>>& SlotAddButtons() const { return slotAddButtons; }

  static void Describe(engine::TypeBuilder<Inventory>& type);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void UpdateDisplay() override;

 private:
  std::vector<engine::Handle<InventoryItemUI>> UIItems;
  std::vector<engine::Handle<SlotAddButton>> slotAddButtons;
};

}  // namespace game
