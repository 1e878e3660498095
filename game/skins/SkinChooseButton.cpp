/*
 * Offers an owned outfit and greys the button of the one worn. A click only raises OnSkinChoose;
 * SkinController does the change, and every choose button then reads the result from Worn().
 */
#include "game/skins/SkinChooseButton.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/items/SaveSystem.h"
#include "game/skins/SkinBuyButton.h"
#include "game/skins/SkinController.h"

namespace game {

void SkinChooseButton::SkinChoose() { OnSkinChoose.Raise(skinIndex); }

void SkinChooseButton::OnFirstActivated() {
  const bool bought = SaveSystem::Instance != nullptr && SaveSystem::Instance->IsSkinBuyed(skinIndex);
  // A hidden button goes on to subscribe below, which is how OnBought can show it later.
  if (!bought && !isStartSkin) Object().Hide();
  skins_ = GetScene().FindFirstActive<SkinController>();
  // The argument is ignored; the controller must be found first, since ShowWorn does nothing
  // without it.
  ShowWorn(0);
  // After the controller's own handlers, which it added at the start of the game.
  SkinBuyButton::OnSkinBuy.Add(this, &SkinChooseButton::OnBought);
  SkinChooseButton::OnSkinChoose.Add(this, &SkinChooseButton::ShowWorn);
}

// Both events are static and outlive the button.
void SkinChooseButton::OnDestroyed() {
  SkinBuyButton::OnSkinBuy.Remove(this, &SkinChooseButton::OnBought);
  SkinChooseButton::OnSkinChoose.Remove(this, &SkinChooseButton::ShowWorn);
}

void SkinChooseButton::OnBought(int index) {
  if (index == skinIndex) Object().Show();
  // Runs for other outfits too, because a purchase also changes which one is worn.
  ShowWorn(index);
}

void SkinChooseButton::ShowWorn(int) {
  if (button && skins_) button->SetInteractable(skins_->Worn() != skinIndex);
}

void SkinChooseButton::Describe(engine::TypeBuilder<SkinChooseButton>& type) {
  type.Field("skinIndex", &SkinChooseButton::skinIndex, engine::Bounds{0, 100})
      .Field("isStartSkin", &SkinChooseButton::isStartSkin)
      .Field("button", &SkinChooseButton::button)
      .Operation("SkinChoose", &SkinChooseButton::SkinChoose);
}

}  // namespace game
