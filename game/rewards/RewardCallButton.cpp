#include "game/rewards/RewardCallButton.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/ads/VideoRewardAd.h"
#include "game/bag/Inventory.h"
#include "game/rewards/ContentHide.h"
#include "game/rewards/RewardController.h"

namespace game {
namespace {

RewardController* Controller(const engine::SceneObject& asking) {
  if (RewardController::Instance == nullptr)
    engine::Log::Error("'" + asking.Path() + "' asks for a reward but the scene has no RewardController");
  return RewardController::Instance;
}

}  // namespace

void RewardCallButton::ShowReward(int index) {
  if (!VideoRewardAd::isAdLoaded) {
    NoConnection();
    return;
  }
  if (RewardController* controller = Controller(Object())) controller->ShowReward(index);
}

void RewardCallButton::ShowItemReward() {
  if (!VideoRewardAd::isAdLoaded) {
    NoConnection();
    return;
  }
  // A scene without an inventory is treated like a full bag.
  if (Inventory::Instance == nullptr || !Inventory::Instance->IsCanItemsAdd(rewardItems)) {
    inventoryFullPopUp.Instantiate(GetScene(), Object().WorldPosition());
    return;
  }
  RewardController* controller = Controller(Object());
  if (controller == nullptr) return;
  controller->ShowItems(rewardItems);
  onReward.Invoke();
}

void RewardCallButton::NoConnection() {
  // The hint stays a top-level object at the button's place: a hint canvas of its own under an
  // element of the main canvas is not drawn.
  noConnectionClue.Instantiate(GetScene(), Object().WorldPosition());
  // An earlier blanking would restore the content too soon: started at 10 for 2 seconds, it would
  // end at 12 although one started at 11 lasts until 13.
  hiding_.Stop();
  blankedUntil_ = GetScene().Time() + buttonContentHideTime;
  hiding_ = StartRoutine(ContentHide::Run(ContentHide(button, buttonContent), buttonContentHideTime));
}

void RewardCallButton::OnHidden() {
  // Hidden at 11 during a blanking that ends at 12, the content is restored below; hidden at 13,
  // it is left as it stands.
  if (GetScene().Time() > blankedUntil_) return;
  // Clears the mark so that a further hiding does not restore again.
  blankedUntil_ = -1.0f;
  ContentHide(button, buttonContent).Restore();
}

void RewardCallButton::Describe(engine::TypeBuilder<RewardCallButton>& type) {
  type.Field("onReward", &RewardCallButton::onReward)
      .Field("buttonContent", &RewardCallButton::buttonContent)
      .Field("button", &RewardCallButton::button)
      .Field("rewardItems", &RewardCallButton::rewardItems)
      .Field("inventoryFullPopUp", &RewardCallButton::inventoryFullPopUp)
      .Field("noConnectionClue", &RewardCallButton::noConnectionClue)
      .Field("buttonContentHideTime", &RewardCallButton::buttonContentHideTime, engine::Bounds{0, 60})
      .Operation("ShowReward", &RewardCallButton::ShowReward)
      .Operation("ShowItemReward", &RewardCallButton::ShowItemReward);
}

}  // namespace game
