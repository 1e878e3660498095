#include "game/skins/SkinBuyButton.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/PrefsStore.h"
#include "game/bag/AffordableLook.h"
#include "game/bag/Inventory.h"
#include "game/items/SaveSystem.h"
#include "game/widgets/InventoryItemUI.h"

namespace game {

void SkinBuyButton::Buy() {
  if (Inventory::Instance == nullptr || SaveSystem::Instance == nullptr) return;
  if (SaveSystem::Instance->IsSkinBuyed(skinIndex)) {
    Object().Hide();
    return;
  }
  if (!Inventory::Instance->IsCanItemTake(cost.ItemData, cost.Count)) {
    if (notEnoughPopUp.IsSet()) notEnoughPopUp.Instantiate(GetScene(), Object().WorldPosition());
    return;
  }
  // The price, the outfit worn and the mark that it is bought land together.
  const engine::PrefsStore::Batch oneChange = GetScene().Prefs().BeginBatch();
  Inventory::Instance->ItemTake(cost.ItemData, cost.Count);
  OnSkinBuy.Raise(skinIndex);
  SaveSystem::Instance->SkinBuy(skinIndex);
  Object().Hide();
}

void SkinBuyButton::OnFirstActivated() {
  if (costView) costView->SetItem(std::make_shared<InventoryItem>(cost));
  if (auto* look = Object().Get<AffordableLook>()) look->SetPrice(&cost);
  if (SaveSystem::Instance != nullptr && SaveSystem::Instance->IsSkinBuyed(skinIndex)) Object().Hide();
}

void SkinBuyButton::Describe(engine::TypeBuilder<SkinBuyButton>& type) {
  type.Field("skinIndex", &SkinBuyButton::skinIndex, engine::Bounds{0, 100})
      .Field("cost", &SkinBuyButton::cost)
      .Field("costView", &SkinBuyButton::costView)
      .Field("notEnoughPopUp", &SkinBuyButton::notEnoughPopUp)
      .Operation("Buy", &SkinBuyButton::Buy);
}

}  // namespace game
