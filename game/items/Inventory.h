#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Template.h"
#include "game/items/ItemContainer.h"

namespace game {

class InventoryItemUI;
class SlotAddButton;

// The player's inventory: the container the whole game adds to and takes from. It shows one slot
// view per slot under its panel and an add-slot button while it may still grow. The views stay
// across changes, each brought up to its slot only when that slot changed; they are made anew
// only when the number of slots changes. The first inventory created is Instance; a later one
// removes itself.
//
// A reward that comes when the bag has no room (an advert paid after its wait, a gift paid by a
// routine) is not dropped: the bag keeps it as owed, in the store under "owedItems", and pays it
// in the first frame after a change that left room for it, also after a relaunch. Keeping and
// paying are each one change of the store, so a kill never loses an owed stack or pays it twice.
class Inventory
    : public engine::SingleInstance<Inventory, engine::SecondCopy::DestroysItself, ItemContainer> {
 public:
  // The most slots the inventory may have.
  int maxSlots = 0;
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

  // Adds every entry that fits now and keeps the others owed; true when nothing had to wait. A
  // refused entry raises OnInventoryFull like any refusal; the caller shows its own hint.
  bool GiveOrKeep(const std::vector<InventoryItem>& entries);
  // The owed stacks, oldest first, none above its item's maxStack.
  const std::vector<Stack>& Owed() const { return owed_; }

  static void Describe(engine::TypeBuilder<Inventory>& type);

 protected:
  // The owed stacks are read back here, after the bag's own stacks.
  void OnFirstActivated() override;
  // Pays owed stacks when the bag changed since the last look: here, a frame step of its own,
  // never inside a caller's test-then-add, whose room must still be there when it adds.
  void Update() override;
  void UpdateDisplay() override;
  int MostSlots() const override { return maxSlots; }

 private:
  // A hundred owed stacks are several full bags: no reward of the content comes near it, so more
  // is a damaged save or content, and the oldest stacks are kept.
  static constexpr std::size_t kMostOwedStacks = 100;

  void Owe(const InventoryItem& entry);
  void PayOwed();
  void LoadOwed();
  void SaveOwed();

  // Whether the views on screen are one per slot, every one still there, with the add-slot
  // button exactly when the bag may still grow.
  bool ViewsFitSlots() const;
  void RebuildViews();

  std::vector<engine::Handle<InventoryItemUI>> UIItems;
  std::vector<engine::Handle<SlotAddButton>> slotAddButtons;
  std::vector<Stack> owed_;
  // Set by every change of the bag; an owed stack may fit only after one.
  bool changedSinceLook_ = true;
};

}  // namespace game
