#include "game/skins/SkinChooseButton.h"

#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/items/SaveSystem.h"
#include "game/skins/SkinBuyButton.h"

namespace game {

void SkinChooseButton::SkinChoose() { OnSkinChoose.Raise(skinIndex); }

void SkinChooseButton::OnFirstActivated() {
  const bool bought = SaveSystem::Instance != nullptr && SaveSystem::Instance->IsSkinBuyed(skinIndex);
  if (!bought && !isStartSkin) Object().Hide();
  SkinBuyButton::OnSkinBuy.Add(this, &SkinChooseButton::OnBought);
}

void SkinChooseButton::OnDestroyed() { SkinBuyButton::OnSkinBuy.Remove(this, &SkinChooseButton::OnBought); }

void SkinChooseButton::OnBought(int index) {
  if (index == skinIndex) Object().Show();
}

void SkinChooseButton::Describe(engine::TypeBuilder<SkinChooseButton>& type) {
  type.Field("skinIndex", &SkinChooseButton::skinIndex, engine::Bounds{0, 100})
      .Field("isStartSkin", &SkinChooseButton::isStartSkin)
      .Operation("SkinChoose", &SkinChooseButton::SkinChoose);
}

}  // namespace game
