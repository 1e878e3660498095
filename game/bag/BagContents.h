#pragma once

#include <cstddef>
#include <vector>

#include "game/items/ItemContainer.h"

namespace game {

// What the player's bag holds: the container the whole game adds to and takes from. It knows
// nothing of how it is drawn; Inventory, the bag on screen, shows it through the container's
// display hook.
//
// A reward that comes when the bag has no room (an advert paid after its wait, a gift paid by a
// routine) is not dropped: the bag keeps it as owed, in the store under "owedItems", and pays it
// in the first frame after a change that left room for it, also after a relaunch. Keeping and
// paying are each one change of the store, so a kill never loses an owed stack or pays it twice.
class BagContents : public ItemContainer {
 public:
  // The most slots the bag may have.
  int maxSlots = 0;

  // Adds every entry that fits now and keeps the others owed; true when nothing had to wait. A
  // refused entry raises OnInventoryFull like any refusal; the caller shows its own hint.
  bool GiveOrKeep(const std::vector<InventoryItem>& entries);
  // The owed stacks, oldest first, none above its item's maxStack.
  const std::vector<Stack>& Owed() const { return owed_; }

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

  std::vector<Stack> owed_;
  // Set by every change of the bag; an owed stack may fit only after one.
  bool changedSinceLook_ = true;
};

}  // namespace game
