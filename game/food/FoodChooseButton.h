#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneStatic.h"
#include "engine/data/SpriteRef.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/items/InventoryItem.h"

namespace game {

class InventoryItemUI;

// One stack in the energy panel, on the bag side or on the tray. It tells a single tap from a
// double tap and says which through the static events; the panel does the moving.
class FoodChooseButton : public engine::Component {
 public:
  // How long a first tap waits for a second one before it counts as a single tap, in seconds of
  // game time.
  static constexpr float kDoubleTapSeconds = 0.2f;

  // A single tap on a bag-side button: one unit to the tray.
  static inline engine::SceneEvent<Stack> OnOneClick;
  // A double tap on a bag-side button: as many units as fit to the tray.
  static inline engine::SceneEvent<Stack> OnDoubleClick;
  // Any tap on a tray-side button: that stack back to the bag.
  static inline engine::SceneEvent<Stack> OnFoodZoneClick;

  // The button's slot view.
  engine::Handle<InventoryItemUI> inventoryItemUI;
  // The background that marks food, which can be tapped.
  engine::SpriteRef foodBackSprite;
  engine::Handle<engine::UiImage> backImage;
  // Its click is bound to FoodChoose in scene data.
  engine::Handle<engine::UiButton> button;

  InventoryItemUI* ItemUI() const { return inventoryItemUI.Get(); }
  // The stack shown when it is food; none otherwise.
  const Stack& ContainedItem() const { return containedItem; }
  bool IsTaked() const { return isTaked; }

  // Shows `item` (or none) on the tray side when `taked`, else on the bag side. Anything but
  // food leaves the button untappable.
  void SetItem(Stack item, bool taked);
  void FoodChoose();

  static void Describe(engine::TypeBuilder<FoodChooseButton>& type);

 private:
  engine::Routine WaitForSecondClick();
  void Announce(engine::Event<Stack>& bagSide);

  Stack containedItem;
  bool isTaked = false;
  engine::RoutineHandle waitRoutine;
};

}  // namespace game
