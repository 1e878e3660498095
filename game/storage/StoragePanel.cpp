#include "game/storage/StoragePanel.h"

#include <algorithm>
#include <optional>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/PrefsStore.h"
#include "game/bag/Inventory.h"
#include "game/items/SaveSystem.h"
#include "game/storage/StorageItemUI.h"
#include "game/widgets/InventoryItemUI.h"

namespace game {
namespace {

// How many units of the stack `to` takes: all of them when they fit, else what its stacks of the
// same item still have room for.
int Movable(ItemContainer& to, const InventoryItem& stack) {
  if (to.IsCanItemAdd(stack.ItemData, stack.Count)) return stack.Count;
  return std::min(to.AddCountCheck(stack.ItemData), stack.Count);
}

}  // namespace

void StoragePanel::Transfer(ItemContainer& from, Stack stack, ItemContainer& to) {
  if (!stack) return;
  const int count = Movable(to, *stack);
  if (count <= 0) return;
  const engine::PrefsStore::Batch oneChange = from.GetScene().Prefs().BeginBatch();
  to.ItemAdd(stack->ItemData, count);
  from.TakeFromSlot(stack, count);
}

void StoragePanel::MoveAll(ItemContainer& from, ItemContainer& to) {
  const engine::PrefsStore::Batch oneChange = GetScene().Prefs().BeginBatch();
  // A copy: every move redraws, and the source's list is what changes.
  const std::vector<Stack> stacks = from.items;
  for (auto it = stacks.rbegin(); it != stacks.rend(); ++it) Transfer(from, *it, to);
}

void StoragePanel::TakeAll() {
  if (Inventory::Instance != nullptr) MoveAll(*Inventory::Instance, *this);
}

void StoragePanel::GetAll() {
  if (Inventory::Instance != nullptr) MoveAll(*this, *Inventory::Instance);
}

int StoragePanel::Level() {
  const int levels = static_cast<int>(levelsCost.size());
  if (SaveSystem::Instance == nullptr) return 0;
  return SaveSystem::Instance->GetSlotsLevel(pref, levels);
}

void StoragePanel::UpgradeStorage() {
  const int level = Level();
  if (level < static_cast<int>(levelsCost.size()) && Inventory::Instance != nullptr) {
    const InventoryItem& price = levelsCost[static_cast<std::size_t>(level)];
    if (Inventory::Instance->IsCanItemTake(price.ItemData, price.Count)) {
      const engine::PrefsStore::Batch oneChange = GetScene().Prefs().BeginBatch();
      Inventory::Instance->ItemTake(price.ItemData, price.Count);
      AddSlots(slotsPerLevel);
      if (SaveSystem::Instance != nullptr) SaveSystem::Instance->SetSlotsLevel(pref, level + 1);
    } else if (notEnoughMaterialsPopUp.IsSet() && upgradeButton) {
      notEnoughMaterialsPopUp.Instantiate(GetScene(), upgradeButton->WorldPosition());
    }
  }
  InitializeUpgrade();
}

void StoragePanel::InitializeUpgrade() {
  const int level = Level();
  if (level < static_cast<int>(levelsCost.size())) {
    if (upgradeCost)
      upgradeCost->SetItem(std::make_shared<InventoryItem>(levelsCost[static_cast<std::size_t>(level)]));
  } else if (upgradeButton) {
    upgradeButton->Hide();
  }
}

void StoragePanel::UpdateDisplay() {
  for (const engine::Handle<StorageItemUI>& view : uIItems)
    if (view) GetScene().Destroy(view->Object());
  uIItems.clear();
  if (panel && storageItemUITemplate.IsSet()) {
    for (int slot = 0; slot < slots; ++slot) {
      engine::SceneObject* copy = storageItemUITemplate.Instantiate(*panel);
      StorageItemUI* view = copy != nullptr ? copy->Get<StorageItemUI>() : nullptr;
      if (view == nullptr) break;
      const std::size_t index = static_cast<std::size_t>(slot);
      view->SetItem(index < items.size() ? items[index] : nullptr, this, slot);
      OnStorageItemChange.Raise(slot);
      uIItems.emplace_back(view);
    }
  }
  ItemContainer::UpdateDisplay();
}

void StoragePanel::Subscribe(bool on) {
  if (on == subscribed_) return;
  subscribed_ = on;
  if (on)
    InventoryItemUI::OnItemClick.Add(this, &StoragePanel::TakeItem);
  else
    InventoryItemUI::OnItemClick.Remove(this, &StoragePanel::TakeItem);
}

void StoragePanel::OnShown() {
  InitializeUpgrade();
  Subscribe(true);
}

int StoragePanel::MostSlots() const {
  const long long most =
      authoredSlots_ + static_cast<long long>(levelsCost.size()) * std::max(0, slotsPerLevel);
  return static_cast<int>(std::min<long long>(most, ItemContainer::MostSlots()));
}

void StoragePanel::OnFirstActivated() {
  authoredSlots_ = slots;
  ItemContainer::OnFirstActivated();
  // The fields may have been filled in after the window was first shown.
  InitializeUpgrade();
}

void StoragePanel::OnHidden() { Subscribe(false); }

void StoragePanel::OnDestroyed() { Subscribe(false); }

void StoragePanel::TakeItem(InventoryItemUI* itemUI) {
  if (itemUI == nullptr || Inventory::Instance == nullptr) return;
  const Stack stack = itemUI->ContainedItem();
  const std::vector<Stack>& bag = Inventory::Instance->items;
  if (!stack || std::find(bag.begin(), bag.end(), stack) == bag.end()) return;
  Transfer(*Inventory::Instance, stack, *this);
}

void StoragePanel::Describe(engine::TypeBuilder<StoragePanel>& type) {
  type.Base<ItemContainer>()
      .Field("storageItemUITemplate", &StoragePanel::storageItemUITemplate)
      .Field("panel", &StoragePanel::panel)
      .Field("upgradeButton", &StoragePanel::upgradeButton)
      .Field("upgradeCost", &StoragePanel::upgradeCost)
      .Field("notEnoughMaterialsPopUp", &StoragePanel::notEnoughMaterialsPopUp)
      .Field("levelsCost", &StoragePanel::levelsCost)
      .Field("slotsPerLevel", &StoragePanel::slotsPerLevel, engine::Bounds{0, 100})
      .Operation("TakeAll", &StoragePanel::TakeAll)
      .Operation("GetAll", &StoragePanel::GetAll)
      .Operation("UpgradeStorage", &StoragePanel::UpgradeStorage);
}

}  // namespace game
