#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/items/InventoryItem.h"
#include "game/widgets/InventoryItemUI.h"

namespace game {

class Bench;

// One cell of the bench window: how many of one ingredient or product the bench holds, and the
// player's handle for moving that item in or out. Cells are rebuilt, never updated, after every
// change of the bench, so the numbers are a snapshot.
class CraftItemButton : public engine::Component {
 public:
  engine::Handle<InventoryItemUI> itemUI;
  // Shown over the cell while the bench holds none of the item.
  engine::Handle<engine::SceneObject> mask;
  // True for an ingredient cell, false for a product cell.
  bool CanAdd = false;

  // Shows the bench's largest stack of the item in its input, or in its output.
  void SetInputItem(Bench* bench, const ItemData* itemData, bool canAdd);
  void SetOutputItem(Bench* bench, const ItemData* itemData, bool canAdd);
  // An ingredient cell fills the bench from the bag while the bag has some and the bench's
  // stack has room, and gives the bench's stack back otherwise; a product cell takes the
  // products to the bag.
  void ButtonClick();
  // Puts the very stack shown by a bag slot into the bench when it is this ingredient's item.
  void AddItemOnDrag(InventoryItemUI& slot);

  const ItemData* Item() const { return containedItem_ ? containedItem_->ItemData : nullptr; }
  int ShownCount() const { return containedItem_ ? containedItem_->Count : 0; }

  static void Describe(engine::TypeBuilder<CraftItemButton>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  void BounceAnimationCheck(const ItemData* itemData);
  void SetItem(Bench* bench, ItemContainer* from, const ItemData* itemData, bool canAdd);

  engine::Handle<Bench> bench_;
  Stack containedItem_;
  bool isItemsThere_ = false;
};

// Whether the view shows a stack that the player's inventory really holds now: a slot view of
// another container (a recipe row, a bench cell) or a stale view must move nothing.
bool IsInventoryStack(const InventoryItemUI& slot);

}  // namespace game
