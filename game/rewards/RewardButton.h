#pragma once

#include <string>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiText.h"
#include "game/rewards/ItemGiver.h"

namespace game {

// An advert gift with a cooldown: a tap requests the reward and, when an advert is there and the
// bag has room, starts a named countdown; until it runs out the button shows the time left. The
// countdown lives in TimerController for the rest of the run, so a button built anew (a window
// opened again) finds it still running; a new start of the game begins without cooldowns.
//
// States: available, cooling down (the label counts), available again.
class RewardButton : public engine::Component {
 public:
  // The countdown's name in TimerController; buttons with the same key share one cooldown.
  std::string key;
  // The reward request, invoked on every tap that is not during a cooldown.
  engine::ActionList reward;
  // Invoked when the reward becomes available: shows the offer, makes the button tappable.
  engine::ActionList onRewardEnable;
  // Invoked when the cooldown starts or is found running: hides the offer, shows the countdown.
  engine::ActionList onRewardDisable;
  // Length of the cooldown; whole seconds, 0..86400.
  int coolDownSeconds = 0;
  // The time left, as minutes and seconds.
  engine::Handle<engine::UiText> timerText;
  // Optional. The item reward this button pays: its room test gates the cooldown, and its items
  // are shown as icons.
  engine::Handle<ItemGiver> itemGiver;
  // Slot view copied once per reward item; carries an InventoryItemUI.
  engine::Template iconsUI;
  // Parent of the icon copies; without it no icons are shown.
  engine::Handle<engine::SceneObject> iconsParent;
  // Seconds of the cooldown left as this button counts them (not scene data).
  int remainTime = 0;

  // The tap.
  void GetReward();

  bool IsCoolingDown() const { return countdown_.IsRunning(); }

  static void Describe(engine::TypeBuilder<RewardButton>& type);

 protected:
  // TimerController and the bag exist by now; a cooldown of this run may be running already.
  void OnFirstActivated() override;
  // A page hidden and shown again (a tab) has lost its countdown routine: it reads the time left
  // again, or the row would stay frozen in its cooldown.
  void OnShown() override;

 private:
  void TimerCheck();
  void SetReward();
  void SetTimer();
  engine::Routine TimerText();

  engine::RoutineHandle countdown_;
};

}  // namespace game
