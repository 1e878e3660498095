#include "game/bag/BagContents.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "game/StoreKeys.h"
#include "game/items/SaveSystem.h"

namespace game {

void BagContents::OnFirstActivated() {
  ItemContainer::OnFirstActivated();
  LoadOwed();
}

void BagContents::Update() {
  if (!changedSinceLook_ || owed_.empty()) return;
  changedSinceLook_ = false;
  PayOwed();
}

bool BagContents::GiveOrKeep(const std::vector<InventoryItem>& entries) {
  const engine::PrefsStore::Batch oneChange = GetScene().Prefs().BeginBatch();
  bool allIn = true;
  for (const InventoryItem& entry : entries) {
    if (entry.ItemData == nullptr || entry.Count <= 0) continue;
    if (IsCanItemAdd(entry.ItemData, entry.Count)) {
      ItemAdd(entry.ItemData, entry.Count);
      continue;
    }
    Owe(entry);
    allIn = false;
  }
  if (!allIn) SaveOwed();
  return allIn;
}

void BagContents::Owe(const InventoryItem& entry) {
  // Owed units lie in stacks the bag could hold, so that each pays as soon as one slot is free,
  // and so that the saved list reads back under the bag's own bounds.
  const int most = std::max(1, entry.ItemData->maxStack);
  int remaining = entry.Count;
  for (const Stack& stack : owed_) {
    if (remaining <= 0) return;
    if (stack->ItemData != entry.ItemData || stack->Count >= most) continue;
    const int moved = std::min(remaining, most - stack->Count);
    stack->Count += moved;
    remaining -= moved;
  }
  for (; remaining > 0 && owed_.size() < kMostOwedStacks; remaining -= most)
    owed_.push_back(std::make_shared<InventoryItem>(entry.ItemData, std::min(remaining, most)));
  if (remaining > 0)
    engine::Log::Error("the bag owes " + std::to_string(kMostOwedStacks) + " stacks already; " +
                       std::to_string(remaining) + " " + entry.ItemData->Name + " cannot wait as well");
}

void BagContents::PayOwed() {
  // Taken out first: a subscriber of the adds below may itself keep something owed.
  std::vector<Stack> waiting = std::move(owed_);
  owed_.clear();
  // Begun only when something is paid: a bag that changes while nothing fits writes nothing.
  std::optional<engine::PrefsStore::Batch> oneChange;
  for (const Stack& stack : waiting) {
    if (!HasRoomFor(stack->ItemData, stack->Count)) {
      owed_.push_back(stack);
      continue;
    }
    if (!oneChange) oneChange.emplace(GetScene().Prefs().BeginBatch());
    ItemAdd(stack->ItemData, stack->Count);
  }
  if (oneChange) SaveOwed();
}

void BagContents::LoadOwed() {
  owed_.clear();
  if (!Saves()) return;
  std::vector<InventoryItem> stored = SaveSystem::Instance->LoadItems(std::string(store_keys::kOwedItems));
  if (stored.size() > kMostOwedStacks) {
    engine::Log::Error("the owed rewards under key \"" + std::string(store_keys::kOwedItems) + "\" hold " +
                       std::to_string(stored.size()) + " stacks, more than a game ever owes; the oldest " +
                       std::to_string(kMostOwedStacks) + " are kept");
    stored.resize(kMostOwedStacks);
  }
  for (const InventoryItem& stack : stored) owed_.push_back(std::make_shared<InventoryItem>(stack));
  changedSinceLook_ = true;
}

void BagContents::SaveOwed() {
  if (Saves()) SaveSystem::Instance->SaveInventoryItems(owed_, std::string(store_keys::kOwedItems));
}

void BagContents::UpdateDisplay() {
  changedSinceLook_ = true;
  ItemContainer::UpdateDisplay();
}

}  // namespace game
