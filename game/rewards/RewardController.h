#pragma once

#include <string>
#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Routine.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Template.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/items/InventoryItem.h"

namespace game {

// Stands between the buttons that offer a reward, the rewarded-advert provider and the reward
// itself: it remembers what was asked for, has the advert shown, and pays when the provider
// reports a completed view. One reward waits at a time; a new request replaces it.
//
// States: nothing pending, a reward requested (the advert is on its way or showing), a reward
// being paid (the short wait after the report). A report while nothing is requested pays nothing,
// so one view is never paid twice.
class RewardController : public engine::SingleInstance<RewardController> {
 public:
  // Wait between the provider's report and the payment; seconds, 0..60, default 0.5.
  float rewardDelay = 0.5f;
  // Wait before asking the provider for the next advert; seconds, 0..600, default 3.
  float loadAdDelay = 3.0f;
  // The pending item reward, set by ShowItems.
  std::vector<InventoryItem> items;
  // The reward actions by index. Entry 0 must call ItemGive: item rewards always select it.
  std::vector<engine::ActionList> rewards;
  // Bound to the rewarded provider's show operation.
  engine::ActionList showReward;
  // Bound to the rewarded provider's load operation; it must take a call while a load runs.
  engine::ActionList loadReward;
  // The pending reward's index into rewards.
  int rewardIndex = 0;
  // Shown over the bag when an item reward finds no room and waits for it; carries a CluePopUp.
  engine::Template inventoryFullPopUp;
  // Locale key of that hint's text, which tells that the reward waits for room.
  std::string waitingHintKey;

  // Asks for the reward action with this index; an index outside rewards asks for nothing.
  void ShowReward(int index);
  // Asks for an item reward (entry 0).
  void ShowItems(const std::vector<InventoryItem>& rewardItems);
  // Entry 0: puts the pending items into the bag, as one change of the store. What finds no room
  // (the bag filled while the advert played) waits in the bag's owed list, with a hint that says so.
  void ItemGive();
  // The provider's report of a completed view.
  void GetReward();
  void DelayedLoad();

  bool IsRewardPending() const { return state_ == State::Requested; }

  static void Describe(engine::TypeBuilder<RewardController>& type);

 protected:
  // The first advert is asked for loadAdDelay seconds after start.
  void OnFirstActivated() override;

 private:
  enum class State { Idle, Requested, Paying };

  engine::Routine LoadDelay();
  engine::Routine RewardDelay(int index, std::vector<InventoryItem> paid);

  State state_ = State::Idle;
  // What ItemGive pays while a payment runs: the items of the request that was viewed, not of a
  // later one made during the wait. Points into the paying routine.
  const std::vector<InventoryItem>* paying_ = nullptr;
};

}  // namespace game
