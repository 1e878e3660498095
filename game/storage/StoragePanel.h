#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/items/ItemContainer.h"

namespace game {

class InventoryItemUI;
class StorageItemUI;

// The storage window, which is the storage container too: its slots are saved under its own key
// and drawn as a grid of storage slot views, made anew on every change. While it is shown, a tap
// on a bag stack moves it into storage; two buttons move everything either way, and a third
// buys more slots with items, level by level.
class StoragePanel : public ItemContainer {
 public:
  // Copied once per slot on every display update; must carry a StorageItemUI.
  engine::Template storageItemUITemplate;
  // Parent of the storage slot views.
  engine::Handle<engine::SceneObject> panel;
  // Buys the next level; hidden once every level is bought.
  engine::Handle<engine::SceneObject> upgradeButton;
  // Shows the price of the next level.
  engine::Handle<InventoryItemUI> upgradeCost;
  // The hint shown at the upgrade button when the bag cannot pay.
  engine::Template notEnoughMaterialsPopUp;
  // Entry n is the price of going from level n to level n + 1; its length is the number of
  // levels that can be bought.
  std::vector<InventoryItem> levelsCost;
  int slotsPerLevel = 0;
  // Raised on every display update once per slot, in slot order, when that slot's view is made.
  engine::Event<int> OnStorageItemChange;

  const std::vector<engine::Handle<StorageItemUI>>& UIItems() const { return uIItems; }

  // Moves every stack that fits from the bag into storage, from the bag's last slot down.
  void TakeAll();
  // Moves every stack that fits from storage into the bag, from the storage's last slot down.
  void GetAll();
  void UpgradeStorage();
  // The level bought, read within 0..levelsCost.size().
  int Level();

  // Moves the stack, or the part of it that fits into the target's stacks of the same item, from
  // one container to the other, as one change for the store.
  static void Transfer(ItemContainer& from, Stack stack, ItemContainer& to);

  static void Describe(engine::TypeBuilder<StoragePanel>& type);

 protected:
  void OnShown() override;
  void OnFirstActivated() override;
  void OnHidden() override;
  void OnDestroyed() override;
  void UpdateDisplay() override;
  // The scene's slots and every level bought: a damaged stored count cannot grow the grid past
  // what the window was laid out for.
  int MostSlots() const override;

 private:
  void TakeItem(InventoryItemUI* itemUI);
  void InitializeUpgrade();
  void MoveAll(ItemContainer& from, ItemContainer& to);
  void Subscribe(bool on);

  std::vector<engine::Handle<StorageItemUI>> uIItems;
  bool subscribed_ = false;
  // The scene data's slot count, before a stored count replaces it.
  int authoredSlots_ = 0;
};

}  // namespace game
