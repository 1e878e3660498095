#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Template.h"
#include "game/bag/BagContents.h"
#include "game/windows/UIWindowBehaviour.h"

namespace game {

class InventoryItemUI;
class SlotAddButton;

// The bag on screen: its contents with one slot view per slot under its panel, and an add-slot
// button while it may still grow. The views stay across changes, each brought up to its slot only
// when that slot changed; they are made anew only when the number of slots changes. The bag is
// drawn above every window, so items stay usable. The first inventory created is Instance; a
// later one removes itself.
class Inventory : public engine::SingleInstance<Inventory, engine::SecondCopy::DestroysItself, BagContents> {
 public:
  // Copied once per slot; must carry an InventoryItemUI.
  engine::Template itemUITemplate;
  // Copied after the slot views while slots < maxSlots; must carry a SlotAddButton.
  engine::Template slotAddButtonTemplate;
  // Parent of the slot views and the add-slot button.
  engine::Handle<engine::SceneObject> panel;
  // Raised on every display update, after the views were brought up to date.
  engine::Event<> OnItemCountChange;

  // The slot views, in slot order; they are replaced when the number of slots changes.
  const std::vector<engine::Handle<InventoryItemUI>>& GetUIItems() const { return UIItems; }
  const std::vector<engine::Handle<SlotAddButton>>& SlotAddButtons() const { return slotAddButtons; }

  static void Describe(engine::TypeBuilder<Inventory>& type);

 protected:
  void OnInstanceCreated() override;
  void OnInstanceDestroyed() override;
  void UpdateDisplay() override;

 private:
  void OnWindowOpened(const UIWindowBehaviour&);
  // Whether the views on screen are one per slot, every one still there, with the add-slot
  // button exactly when the bag may still grow.
  bool ViewsFitSlots() const;
  void RebuildViews();

  std::vector<engine::Handle<InventoryItemUI>> UIItems;
  std::vector<engine::Handle<SlotAddButton>> slotAddButtons;
};

}  // namespace game
