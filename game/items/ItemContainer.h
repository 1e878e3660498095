#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/items/InventoryItem.h"

namespace game {

// Every place that holds items: a number of slots, each empty or holding one stack. Callers test
// before they change (IsCanItemAdd / IsCanItemsAdd before ItemAdd, IsCanItemTake before ItemTake).
// A saved container writes its whole list to the store after every change and reads it back when
// first activated; reading bounds what it finds and writes nothing back until the next change.
// Counts saturate: no add, take or merge wraps round, whatever numbers a caller or a save brings.
class ItemContainer : public engine::Component {
 public:
  // Load from the store when first activated and write after every change. Default true.
  bool isSaved = true;
  // Entry i is slot i; after initialisation at least `slots` entries, never shortened.
  std::vector<Stack> items;
  // Raised when IsCanItemAdd answers no.
  engine::Event<> OnInventoryFull;
  // Raised for a slot that receives units.
  engine::Event<int> OnNewItem;

  bool IsCanItemAdd(const ItemData* item, int delta);
  // The same answer without the full signal, for a look that is no refusal (whether something
  // waiting may come in now).
  bool HasRoomFor(const ItemData* item, int delta) const;
  // Whether all entries fit together. The trial adds and takes back through the ordinary
  // operations (their events and display updates happen), but the store sees one change: a
  // process killed mid-trial never keeps the trial's extra units.
  bool IsCanItemsAdd(const std::vector<InventoryItem>& entries);
  void ItemAdd(const ItemData* item, int delta);
  bool IsCanItemTake(const ItemData* item, int count) const;
  void ItemTake(const ItemData* item, int count);
  // The size of the item's largest stack; with isTaked also removes that many units. For an item
  // the container does not hold: a stack of 0 and no change.
  InventoryItem ItemTakeMaxStack(const ItemData* item, bool isTaked);
  int AddCountCheck(const ItemData* item) const;
  void FillSlot(int slot, Stack item);
  void DeleteCell(const Stack& item);
  void TakeFromSlot(const Stack& item, int count);
  // Saves and redraws after a change made to a stack in place, such as a merge by a drop.
  void Refresh() { UpdateDisplay(); }
  // Adds slots up to MostSlots(), stores the new slot count, re-initialises.
  void AddSlots(int amount);

  int Slots() const { return slots; }
  // The slot count the scene data gave, before any bought slots.
  int AuthoredSlots() const { return authoredSlots_; }
  const std::string& Pref() const { return pref; }

  static void Describe(engine::TypeBuilder<ItemContainer>& type);

 protected:
  // Number of slots; scene data gives the first value, a stored count above 0 replaces it
  // (bounded to the authored value..MostSlots()).
  int slots = 0;
  // The container's store key; also the prefix of its slot-count and upgrade-level keys.
  std::string pref;

  void OnFirstActivated() override;
  // The most slots the container may ever have. Every slot may get a view, so a damaged stored
  // count past it must not reach the slot list.
  virtual int MostSlots() const { return kMostSlots; }
  // Runs after every change: writes the store (when saved) and links the stacks to this
  // container. Containers with slot views override it to rebuild them and call this last.
  virtual void UpdateDisplay();
  // Whether the container writes the store: saved, with a SaveSystem to write through.
  bool Saves() const;

 private:
  // Far above what any container of the content grows to (the storage's 20), and low enough that
  // a count saved wrong cannot eat the memory or the frame time.
  static constexpr int kMostSlots = 100;
  // A reading of the store stays in the store as it was until the game changes the container.
  enum class Sync { WriteOnDisplay, ReadingStore };

  void Initialise();
  void EmptyUsedUpSlots();
  int Highest() const { return std::max(authoredSlots_, MostSlots()); }

  // The scene data's slot count, kept for bounding the stored one.
  int authoredSlots_ = 0;
  Sync sync_ = Sync::WriteOnDisplay;
};

}  // namespace game
