#include "game/food/FoodChooseButton.h"

#include <utility>

#include "engine/data/TypeRegistry.h"
#include "game/items/FoodData.h"
#include "game/widgets/InventoryItemUI.h"

namespace game {

void FoodChooseButton::SetItem(Stack item, bool taked) {
  isTaked = taked;
  if (inventoryItemUI) inventoryItemUI->SetItem(item);
  if (item && dynamic_cast<const FoodData*>(item->ItemData) != nullptr) {
    if (backImage) backImage->SetSprite(foodBackSprite);
    containedItem = std::move(item);
    return;
  }
  // With no stack held, FoodChoose ignores taps even if the button handle is unset.
  containedItem = nullptr;
  if (button) button->SetInteractable(false);
}

void FoodChooseButton::FoodChoose() {
  if (!containedItem) return;
  // A running wait means the first tap is under 0.2 seconds old: a second tap after 0.15 seconds
  // makes a double.
  if (waitRoutine.IsRunning()) {
    // Stopped first: the event below rebuilds the panel, and this button with it.
    waitRoutine.Stop();
    waitRoutine = {};
    Announce(OnDoubleClick);
    return;
  }
  waitRoutine = StartRoutine(WaitForSecondClick());
}

engine::Routine FoodChooseButton::WaitForSecondClick() {
  co_await engine::Seconds(kDoubleTapSeconds);
  waitRoutine = {};
  Announce(OnOneClick);
}

// On the tray side the argument is ignored, so single and double taps do the same.
void FoodChooseButton::Announce(engine::Event<Stack>& bagSide) {
  // A copy: the handlers destroy this button, and the stack must outlive the raise.
  const Stack item = containedItem;
  (isTaked ? OnFoodZoneClick : bagSide).Raise(item);
}

void FoodChooseButton::Describe(engine::TypeBuilder<FoodChooseButton>& type) {
  type.Field("inventoryItemUI", &FoodChooseButton::inventoryItemUI)
      .Field("foodBackSprite", &FoodChooseButton::foodBackSprite)
      .Field("backImage", &FoodChooseButton::backImage)
      .Field("button", &FoodChooseButton::button)
      .Operation("FoodChoose", &FoodChooseButton::FoodChoose);
}

}  // namespace game
