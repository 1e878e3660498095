#pragma once

#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/data/SoundClip.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiText.h"
#include "game/items/InventoryItem.h"

namespace game {

class FoodChooseButton;
class Inventory;
class InventoryItemUI;
class ItemContainer;

// The window in which the cat eats. Every bag slot is listed as a button; food moves from the bag
// onto the tray, one unit per tap or as many as fit per double tap, while the tray's energy stays
// within what the cat can still take; Eat turns the tray into energy, and a tap on the tray gives
// a stack back. The tray is saved, so food on it survives a kill: when the window is made, what
// the bag has room for goes back to the bag and the rest stays on the tray, counted.
class EnergyPanel : public engine::Component {
 public:
  // Inventory slot views in these buttons carry this slot number, which no tray slot has, so that
  // a tray bounce never reaches the bag side.
  static constexpr int kBagSideSlot = 99999;

  // Copied once per listed stack; must carry a FoodChooseButton.
  engine::Template itemUITemplate;
  // Parent of the bag-side buttons.
  engine::Handle<engine::SceneObject> panel;
  // Parent of the tray-side buttons; the hints appear at its position.
  engine::Handle<engine::SceneObject> eatPanel;
  // The tray; saved under its own key, on this panel's object ahead of the panel, so that it has
  // read its stacks when the panel is first activated.
  engine::Handle<ItemContainer> foodItems;
  // The hint that the chosen food is more than the cat can eat now.
  engine::Template tooMuchEnergyPopUp;
  // The hint that the bag has no room for a stack given back from the tray.
  engine::Template bagFullPopUp;
  // Shows the tray's energy.
  engine::Handle<engine::UiText> energyText;
  // Shown while the tray is empty: how to put food on it.
  engine::Handle<engine::SceneObject> emptyTrayHint;
  // Optional; played when the tray is eaten.
  engine::SoundClip eatSound;
  // Invoked after the tray is eaten.
  engine::ActionList foodEated;
  // Optional; shown while the cat's energy is below its maximum, hidden otherwise.
  engine::Handle<engine::SceneObject> refillButton;

  ItemContainer* FoodItems() const { return foodItems.Get(); }
  // The buttons placed now: the bag side in slot order, then the tray side in slot order.
  const std::vector<engine::Handle<FoodChooseButton>>& UIItems() const { return uiItems_; }
  // The energy of everything on the tray.
  int EnergyInBuffer() const { return energyInBuffer_; }

  void EatAllFood();
  // Gives every tray stack back to the bag, as much as fits.
  void ReturnAllFood();
  // Puts as many units as fit of the bag stack shown by `itemUI` onto the tray. A view of any
  // other container moves nothing.
  void TakeItem(InventoryItemUI* itemUI);

  static void Describe(engine::TypeBuilder<EnergyPanel>& type);

 protected:
  // Gives stacks found on the stored tray back to the bag, counts what stays, draws, subscribes.
  void OnFirstActivated() override;
  // Unsubscribes and gives the tray back to the bag.
  void OnDestroyed() override;

 private:
  void UpdateDisplay();
  void PlaceButton(engine::SceneObject& parent, const Stack& item, bool taked, int slot);
  void FoodChoose(Stack item);
  void FoodChooseAll(Stack item);
  void TakeBack(Stack item);
  // Moves up to `wanted` units of the bag stack `item` onto the tray, as far as the cat's room
  // allows; a hint when not even one fits.
  void MoveToTray(const Stack& item, int wanted);
  // Moves what fits of the tray stack back to the bag; answers whether all of it went.
  bool GiveBack(const Stack& item);
  void Hint(const engine::Template& popUp) const;
  int Room() const;
  bool InBag(const Stack& item) const;
  bool OnTray(const Stack& item) const;
  void Subscribe(bool on);
  // The bag changed under the panel (a drag, a reward): its side is drawn anew.
  void OnBagChange();
  // The bag stays tappable above the window: a tap on food there puts one unit on the tray.
  void OnBagSlotTap(InventoryItemUI* itemUI);
  // Gives back what fits of every tray stack, last slot first; answers whether all of it went.
  bool GiveBackAll();

  std::vector<engine::Handle<FoodChooseButton>> uiItems_;
  int energyInBuffer_ = 0;
  bool subscribed_ = false;
  engine::Handle<Inventory> bag_;
  // The panel is moving food itself and draws once when done, not at each change of the bag.
  bool moving_ = false;
  // The tray as it was first activated. The tray sits on this object, so while the window is
  // being destroyed the handle above already reads as gone; the engine keeps its memory to the
  // end of the frame, which is when the tray's stacks are given back.
  ItemContainer* tray_ = nullptr;
};

}  // namespace game
