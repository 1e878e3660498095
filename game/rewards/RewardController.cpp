#include "game/rewards/RewardController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/bag/Inventory.h"
#include "game/widgets/CluePopUp.h"

namespace game {

void RewardController::OnFirstActivated() { StartRoutine(LoadDelay()); }

void RewardController::ShowReward(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= rewards.size()) {
    engine::Log::Error("'" + Object().Path() + "' has no reward " + std::to_string(index) + " (it has " +
                       std::to_string(rewards.size()) + "); no advert is shown for it");
    return;
  }
  rewardIndex = index;
  // Set before the invoke, so a report that arrives during the call already finds a request.
  state_ = State::Requested;
  showReward.Invoke();
}

void RewardController::ShowItems(const std::vector<InventoryItem>& rewardItems) {
  items = rewardItems;
  ShowReward(0);
}

void RewardController::ItemGive() {
  Inventory* inventory = Inventory::Instance;
  if (inventory == nullptr) {
    engine::Log::Error("'" + Object().Path() + "' pays items but the scene has no inventory");
    return;
  }
  const std::vector<InventoryItem>& paid = paying_ != nullptr ? *paying_ : items;
  if (inventory->GiveOrKeep(paid)) return;
  if (engine::SceneObject* copy =
          inventoryFullPopUp.Instantiate(GetScene(), inventory->Object().WorldPosition()))
    if (auto* hint = copy->GetInChildren<CluePopUp>()) hint->SetTextKey(waitingHintKey);
}

void RewardController::GetReward() {
  if (state_ != State::Requested) {
    engine::Log::Debug("a completed advert was reported with no reward waiting; nothing is paid");
    return;
  }
  state_ = State::Paying;
  StartRoutine(RewardDelay(rewardIndex, items));
  // With the defaults of 0.5 and 3 seconds, a load is asked for 3 seconds from here and again
  // after 3.5 at the end of RewardDelay.
  StartRoutine(LoadDelay());
}

void RewardController::DelayedLoad() { StartRoutine(LoadDelay()); }

engine::Routine RewardController::LoadDelay() {
  co_await engine::Seconds(loadAdDelay);
  loadReward.Invoke();
}

engine::Routine RewardController::RewardDelay(int index, std::vector<InventoryItem> paid) {
  co_await engine::Seconds(rewardDelay);
  // Set just around the invoke, with no wait in between, so it does not outlive the parameter it
  // points to.
  paying_ = &paid;
  rewards[static_cast<std::size_t>(index)].Invoke();
  paying_ = nullptr;
  // A request made during the wait is pending now; the payment must not clear it.
  if (state_ == State::Paying) state_ = State::Idle;
  co_await engine::Seconds(loadAdDelay);
  loadReward.Invoke();
}

void RewardController::Describe(engine::TypeBuilder<RewardController>& type) {
  type.Field("rewardDelay", &RewardController::rewardDelay, engine::Bounds{0, 60})
      .Field("loadAdDelay", &RewardController::loadAdDelay, engine::Bounds{0, 600})
      .Field("rewards", &RewardController::rewards)
      .Field("showReward", &RewardController::showReward)
      .Field("loadReward", &RewardController::loadReward)
      .Field("inventoryFullPopUp", &RewardController::inventoryFullPopUp)
      .Field("waitingHintKey", &RewardController::waitingHintKey)
      .Operation("ShowReward", &RewardController::ShowReward)
      .Operation("ItemGive", &RewardController::ItemGive)
      .Operation("GetReward", &RewardController::GetReward)
      .Operation("DelayedLoad", &RewardController::DelayedLoad);
}

}  // namespace game
