#pragma once

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneStatic.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/items/InventoryItem.h"

namespace game {

class ItemContainer;

// The widget that shows one stack anywhere in the interface: the icon and the count, or for a
// tool a durability bar. It remembers which stack of which container it shows, and where.
class InventoryItemUI : public engine::Component {
 public:
  // The slot's own delete button, shown only in delete mode; its click is bound to
  // DeleteItemInCell.
  engine::Handle<engine::SceneObject> deleteButton;
  // Plays "Bounce", "ShakeAnimation" and the resting "New State". Unset: the view never bounces or
  // shakes and never offers deletion.
  engine::Handle<engine::AnimationPlayer> animator;
  engine::Handle<engine::UiText> countText;
  engine::Handle<engine::UiImage> icon;
  engine::Handle<engine::UiImage> toolDurabilityBar;
  // Whether the view takes part in delete mode. Set on the inventory slot template.
  bool isDeleted = false;
  // Index of the shown stack in the container's list; 999 means no slot was assigned.
  int Slot = 999;

  // Every click on any slot view, with the view clicked.
  static inline engine::SceneEvent<InventoryItemUI*> OnItemClick;

  const Stack& ContainedItem() const { return containedItem_; }
  ItemContainer* Container() const { return container_.Get(); }
  // Shows a stack; with no stack only the icon hides and everything else stays as it was.
  void SetItem(Stack item);
  void SetItem(Stack item, ItemContainer* container);
  // Brings a view that stays on screen up to its slot of `container`: a stack as SetItem shows
  // it; an empty slot forgets the stack it held and leaves delete mode as a new view would be,
  // still and with no delete button. Does nothing when the view shows that already.
  void ShowSlot(const Stack& item, ItemContainer* container);
  void ClickOnItem();
  void PlayBounceAnimation();
  void DeleteItemInCell();
  const ItemData* GetItemData() const { return containedItem_ ? containedItem_->ItemData : nullptr; }

  static void Describe(engine::TypeBuilder<InventoryItemUI>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  void ShowEmpty();
  void OnDeleteOn();
  void OnDeleteOff();
  bool CanShake() const { return containedItem_ != nullptr && animator; }

  Stack containedItem_;
  engine::Handle<ItemContainer> container_;
  // What the view last drew of its stack, which may have changed in place since.
  const ItemData* shownData_ = nullptr;
  int shownCount_ = 0;
};

}  // namespace game
