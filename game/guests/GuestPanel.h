#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneStatic.h"
#include "engine/core/Template.h"
#include "engine/data/SoundClip.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/items/InventoryItem.h"

namespace game {

using GuestPanelEvent = engine::SceneEvent<>;

// A guest's offer: the reward it brings and the two answers. Each visit is a new copy of the
// guest with its own panel, and the panel takes one answer only: a second tap while the guest
// leaves neither pays again nor sends a second guest on its way.
class GuestPanel : public engine::Component {
 public:
  // Raised on "Not now"; every present guest goes away and may come again.
  static inline GuestPanelEvent OnGuestDecline;
  // Raised once the reward is in the bag; every present guest leaves for good.
  static inline GuestPanelEvent OnGuestAccept;

  // What the guest gives; the item must be set and the count at least 1.
  InventoryItem reward;
  // Invoked after the reward is paid.
  engine::ActionList onGuestAccept;
  // The hint when the reward does not fit the bag; carries a CluePopUp.
  engine::Template inventoryFullPopUp;
  // The accept button; the hint shows where it is.
  engine::Handle<engine::SceneObject> acceptButton;
  // Show the reward's icon and count; either may be unset.
  engine::Handle<engine::UiImage> rewardIcon;
  engine::Handle<engine::UiText> rewardCount;
  // Played when the reward is paid; unset plays nothing.
  engine::SoundClip acceptSound;

  void Accept();
  void Decline();
  bool IsAnswered() const { return answered_; }

  static void Describe(engine::TypeBuilder<GuestPanel>& type);

 protected:
  // Fills the reward's icon and count before the bubble is first drawn.
  void OnCreated() override;

 private:
  bool answered_ = false;
};

}  // namespace game
