#pragma once

#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiButton.h"
#include "game/items/InventoryItem.h"

namespace game {

// A button that pays through a rewarded advert. With no advert loaded it shows the no-connection
// hint and blanks itself for a moment; an item reward the bag cannot take shows the bag-full hint.
// Otherwise it hands the request to RewardController, which has the advert shown.
class RewardCallButton : public engine::Component {
 public:
  // Invoked right after an item reward was requested (not after it was watched).
  engine::ActionList onReward;
  // The button's visible content, hidden while the no-connection hint shows.
  std::vector<engine::Handle<engine::SceneObject>> buttonContent;
  // Switched off while the content is hidden.
  engine::Handle<engine::UiButton> button;
  // The item reward ShowItemReward offers.
  std::vector<InventoryItem> rewardItems;
  // Hint when the bag cannot take rewardItems; carries a CluePopUp.
  engine::Template inventoryFullPopUp;
  // Hint when no advert is loaded; carries a CluePopUp.
  engine::Template noConnectionClue;
  // How long the content stays hidden; seconds, 0..60, default 2.
  float buttonContentHideTime = 2.0f;

  // Offers the reward action with this index.
  void ShowReward(int index);
  // Offers rewardItems.
  void ShowItemReward();

  bool IsBlanked() const { return hiding_.IsRunning(); }

  static void Describe(engine::TypeBuilder<RewardCallButton>& type);

 protected:
  // A blanking cut short by the object going away would leave the button dead when it comes back.
  void OnHidden() override;

 private:
  void NoConnection();

  engine::RoutineHandle hiding_;
  // Game time the running blanking ends; the content is the button's own again after it.
  float blankedUntil_ = -1.0f;
};

}  // namespace game
