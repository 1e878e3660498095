#include "game/guests/GuestPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/PrefsStore.h"
#include "game/bag/Inventory.h"
#include "game/items/ItemData.h"
#include "game/settings/Sound.h"

namespace game {

void GuestPanel::OnCreated() {
  if (rewardIcon) rewardIcon->SetSprite(reward.ItemData ? reward.ItemData->Sprite : engine::SpriteRef{});
  if (rewardCount) rewardCount->SetText(std::to_string(reward.Count));
}

void GuestPanel::Accept() {
  if (answered_) return;
  Inventory* inventory = Inventory::Instance;
  if (inventory == nullptr || reward.ItemData == nullptr || reward.Count < 1) {
    engine::Log::Error("guest offer '" + Object().Path() + "' has no reward to give or no bag to give it to");
    return;
  }
  if (!inventory->IsCanItemAdd(reward.ItemData, reward.Count)) {
    const engine::Vec3 at = acceptButton ? acceptButton->WorldPosition() : Object().WorldPosition();
    inventoryFullPopUp.Instantiate(GetScene(), at);
    return;
  }
  // Set after the checks, so an offer held up by a full bag can be accepted once there is space,
  // and before the payment, so an Accept or Decline set off by a listener finds the panel closed.
  answered_ = true;
  {
    // The reward and the guest's accepted mark land together, or a kill between them would
    // bring the guest back after the restart to pay once more.
    const engine::PrefsStore::Batch oneChange = GetScene().Prefs().BeginBatch();
    inventory->ItemAdd(reward.ItemData, reward.Count);
    OnGuestAccept.Raise();
  }
  if (acceptSound.IsSet() && Sound::Instance != nullptr) Sound::Instance->Play(acceptSound);
  // Runs after the batch has closed, so what this list stores is not part of the payment's single
  // change.
  onGuestAccept.Invoke();
}

void GuestPanel::Decline() {
  if (answered_) return;
  answered_ = true;
  OnGuestDecline.Raise();
}

void GuestPanel::Describe(engine::TypeBuilder<GuestPanel>& type) {
  type.Field("reward", &GuestPanel::reward)
      .Field("onGuestAccept", &GuestPanel::onGuestAccept)
      .Field("inventoryFullPopUp", &GuestPanel::inventoryFullPopUp)
      .Field("acceptButton", &GuestPanel::acceptButton)
      .Field("rewardIcon", &GuestPanel::rewardIcon)
      .Field("rewardCount", &GuestPanel::rewardCount)
      .Field("acceptSound", &GuestPanel::acceptSound)
      .Operation("Accept", &GuestPanel::Accept)
      .Operation("Decline", &GuestPanel::Decline);
}

}  // namespace game
