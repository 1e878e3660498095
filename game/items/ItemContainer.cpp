#include "game/items/ItemContainer.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/PrefsStore.h"
#include "game/items/Counts.h"
#include "game/items/SaveSystem.h"

namespace game {

bool ItemContainer::IsCanItemAdd(const ItemData* item, int delta) {
  if (HasRoomFor(item, delta)) return true;
  OnInventoryFull.Raise();
  return false;
}

bool ItemContainer::HasRoomFor(const ItemData* item, int delta) const {
  // 64 bits, so that no count a caller or a save brings wraps round into a false yes.
  long long remaining = delta;
  for (const Stack& slot : items) {
    if (slot) continue;
    remaining -= item->maxStack;
    if (remaining <= 0) return true;
  }
  for (const Stack& slot : items)
    if (slot && slot->ItemData == item && slot->Count + remaining <= item->maxStack) return true;
  return false;
}

bool ItemContainer::IsCanItemsAdd(const std::vector<InventoryItem>& entries) {
  std::optional<engine::PrefsStore::Batch> oneChange;
  // Opened only when there is a store to write to, and alive until the function returns, so it
  // spans the adds and the take-back alike.
  if (Saves()) oneChange.emplace(SaveSystem::Instance->BeginBatch());
  std::vector<const InventoryItem*> added;
  bool fits = true;
  for (const InventoryItem& entry : entries) {
    if (!IsCanItemAdd(entry.ItemData, entry.Count)) {
      fits = false;
      break;
    }
    added.push_back(&entry);
    ItemAdd(entry.ItemData, entry.Count);
  }
  // Only entries that went in are taken back; the one that failed was never added.
  for (const InventoryItem* entry : added) ItemTake(entry->ItemData, entry->Count);
  return fits;
}

// Tops up existing stacks first, then fills empty slots in order. With maxStack 10, a stack of 7
// and a delta of 15, the stack becomes 10 and the remaining 12 go into empty slots as 10 and 2.
// Units that find no slot are dropped, which is why callers test first.
void ItemContainer::ItemAdd(const ItemData* item, int delta) {
  long long remaining = delta;
  for (std::size_t i = 0; i < items.size(); ++i) {
    InventoryItem* stack = items[i].get();
    if (stack == nullptr || stack->ItemData != item) continue;
    const int max = item->maxStack;
    if (stack->Count + remaining <= max) {
      stack->Count = Saturated(stack->Count + remaining);
      OnNewItem.Raise(static_cast<int>(i));
      UpdateDisplay();
      return;
    }
    remaining = stack->Count + remaining - max;
    stack->Count = max;
    // Until some units are placed, a full stack leaves remaining equal to delta and raises
    // nothing.
    if (remaining != delta) OnNewItem.Raise(static_cast<int>(i));
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i]) continue;
    // Nothing left to place: an empty slot never receives a stack of no units.
    if (remaining <= 0) break;
    if (remaining <= item->maxStack) {
      items[i] = std::make_shared<InventoryItem>(item, static_cast<int>(remaining));
      OnNewItem.Raise(static_cast<int>(i));
      UpdateDisplay();
      return;
    }
    items[i] = std::make_shared<InventoryItem>(item, item->maxStack);
    OnNewItem.Raise(static_cast<int>(i));
    remaining -= item->maxStack;
  }
  UpdateDisplay();
}

bool ItemContainer::IsCanItemTake(const ItemData* item, int count) const {
  long long total = 0;
  for (const Stack& slot : items)
    if (slot && slot->ItemData == item) total += slot->Count;
  return total >= count;
}

// Resets the pointer instead of erasing the entry, so the other stacks keep their slot numbers.
void ItemContainer::EmptyUsedUpSlots() {
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (*it && (*it)->Count <= 0) it->reset();
}

void ItemContainer::ItemTake(const ItemData* item, int count) {
  // Shared owners, so a stack emptied out of its slot stays valid while the list still names it.
  std::vector<Stack> working;
  for (const Stack& slot : items)
    if (slot && slot->ItemData == item) working.push_back(slot);
  // Uses up the smallest stacks first, which frees slots: taking 5 from stacks of 3 and 8 empties
  // the 3 and leaves 6 in the other. Each pass either drops a stack from working or brings count
  // to 0, so the pass limit is only a backstop.
  for (int pass = 0; pass < 1000; ++pass) {
    // Taking more than is held takes all there is.
    if (count <= 0 || working.empty()) {
      UpdateDisplay();
      return;
    }
    auto smallest = std::min_element(working.begin(), working.end(),
                                     [](const Stack& a, const Stack& b) { return a->Count < b->Count; });
    InventoryItem* stack = smallest->get();
    if (stack->Count < count) {
      count = SubtractCounts(count, stack->Count);
      stack->Count = 0;
      working.erase(smallest);
    } else {
      stack->Count -= count;
      count = 0;
    }
    EmptyUsedUpSlots();
  }
  engine::Log::Error("endless loop");
  UpdateDisplay();
}

InventoryItem ItemContainer::ItemTakeMaxStack(const ItemData* item, bool isTaked) {
  const InventoryItem* largest = nullptr;
  for (const Stack& slot : items)
    if (slot && slot->ItemData == item && (largest == nullptr || slot->Count > largest->Count))
      largest = slot.get();
  if (largest == nullptr) return InventoryItem(item, 0);
  // Copied before the take, which may free the stack that largest points to. ItemTake starts with
  // the smallest stacks, so with 3 and 8 it removes 8 units by emptying the 3 and leaving 3 of the
  // 8.
  const int count = largest->Count;
  if (isTaked) ItemTake(item, count);
  return InventoryItem(item, count);
}

// Counts room only in stacks that already hold the item; empty slots add nothing. With maxStack
// 10, stacks of 7 and 9 give 4.
int ItemContainer::AddCountCheck(const ItemData* item) const {
  long long room = 0;
  for (const Stack& slot : items)
    if (slot && slot->ItemData == item) room += static_cast<long long>(item->maxStack) - slot->Count;
  return Saturated(room);
}

void ItemContainer::FillSlot(int slot, Stack item) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= items.size()) {
    engine::Log::Error("FillSlot on '" + Object().Path() + "': slot " + std::to_string(slot) +
                       " does not exist");
    return;
  }
  // Replaces whatever the slot held. Nothing is saved or linked until the caller runs
  // UpdateDisplay.
  items[static_cast<std::size_t>(slot)] = std::move(item);
  OnNewItem.Raise(slot);
}

void ItemContainer::DeleteCell(const Stack& item) {
  // Matches the stack object itself, not its contents, so an equal stack in another slot is left
  // alone. A null item would match an empty slot, hence the test below.
  auto it = std::find(items.begin(), items.end(), item);
  if (!item || it == items.end()) return;
  it->reset();
  UpdateDisplay();
}

void ItemContainer::TakeFromSlot(const Stack& item, int count) {
  auto it = std::find(items.begin(), items.end(), item);
  if (item && it != items.end()) (*it)->Count = SubtractCounts((*it)->Count, count);
  EmptyUsedUpSlots();
  UpdateDisplay();
}

void ItemContainer::AddSlots(int amount) {
  const int wanted = AddCounts(slots, amount);
  // With 98 slots, a limit of 100 and an amount of 5, wanted is 103 and slots stops at 100 with a
  // logged error.
  slots = std::min(wanted, Highest());
  if (slots != wanted)
    engine::Log::Error("container '" + Object().Path() + "' cannot grow to " + std::to_string(wanted) +
                       " slots; it stays at its most, " + std::to_string(slots));
  // Must come before Initialise, which in a saved container reads the slot count back from the
  // store and would otherwise undo the growth.
  if (SaveSystem::Instance != nullptr) SaveSystem::Instance->SetSlots(pref, slots);
  Initialise();
}

bool ItemContainer::Saves() const {
  if (!isSaved) return false;
  if (SaveSystem::Instance != nullptr) return true;
  engine::Log::Error("container '" + Object().Path() +
                     "' is saved but the scene has no SaveSystem; not saving");
  return false;
}

void ItemContainer::OnFirstActivated() {
  authoredSlots_ = slots;
  Initialise();
  // Stacks past the last slot (a save whose slot count was lowered) have no view; they stay in
  // the list and the save, and show again as slots are added.
  const std::size_t shown = static_cast<std::size_t>(std::max(slots, 0));
  if (items.size() > shown)
    engine::Log::Error("saved container \"" + pref + "\" holds " + std::to_string(items.size()) +
                       " stacks for its " + std::to_string(shown) + " slots; the " +
                       std::to_string(items.size() - shown) +
                       " past the last slot are kept in the save but not shown");
}

void ItemContainer::Initialise() {
  if (Saves()) {
    slots = SaveSystem::Instance->GetSlots(pref, authoredSlots_, MostSlots());
    items.clear();
    for (const InventoryItem& stack : SaveSystem::Instance->LoadItems(pref))
      items.push_back(std::make_shared<InventoryItem>(stack));
  }
  // Only ever grows the list: seven loaded stacks with five slots stay seven entries, so no stack
  // is cut off.
  if (slots > 0 && items.size() < static_cast<std::size_t>(slots))
    items.resize(static_cast<std::size_t>(slots));
  // Lets the update below link stacks and build views without writing back what was just read.
  sync_ = Sync::ReadingStore;
  UpdateDisplay();
  sync_ = Sync::WriteOnDisplay;
}

void ItemContainer::UpdateDisplay() {
  if (sync_ == Sync::WriteOnDisplay && Saves()) SaveSystem::Instance->SaveInventoryItems(items, pref);
  // Linking every stack each time also gives one newly placed here its container.
  for (const Stack& stack : items)
    if (stack) stack->Container = this;
}

void ItemContainer::Describe(engine::TypeBuilder<ItemContainer>& type) {
  // Authored slots may reach 200, above kMostSlots, so Highest takes the larger of the authored
  // count and MostSlots.
  type.Field("isSaved", &ItemContainer::isSaved)
      .Field("slots", &ItemContainer::slots, engine::Bounds{1, 200})
      .Field("pref", &ItemContainer::pref)
      .Operation("AddSlots", &ItemContainer::AddSlots);
}

}  // namespace game
