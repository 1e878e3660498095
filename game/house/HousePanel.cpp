#include "game/house/HousePanel.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/PrefsStore.h"
#include "game/bag/AffordableLook.h"
#include "game/bag/Inventory.h"
#include "game/items/SaveSystem.h"
#include "game/widgets/InventoryItemUI.h"

namespace game {

int HousePanel::Level() const {
  if (SaveSystem::Instance == nullptr) return 0;
  return SaveSystem::Instance->HouseLevel(static_cast<int>(costs.size()));
}

void HousePanel::UpdateUI() {
  const std::size_t level = static_cast<std::size_t>(Level());
  const bool highest = level >= costs.size();
  if (!highest && itemUI) itemUI->SetItem(std::make_shared<InventoryItem>(costs[level]));
  if (upgradeButton) {
    upgradeButton->SetShown(!highest);
    if (auto* look = upgradeButton->Get<AffordableLook>()) look->SetPrice(highest ? nullptr : &costs[level]);
  }
  if (completeText) completeText->SetShown(highest);
  if (image && level < houseSprites.size()) image->SetSprite(houseSprites[level]);
}

void HousePanel::UpgradeHouse() {
  const int level = Level();
  if (level >= static_cast<int>(costs.size()) || Inventory::Instance == nullptr ||
      SaveSystem::Instance == nullptr)
    return;
  const InventoryItem& price = costs[static_cast<std::size_t>(level)];
  if (!Inventory::Instance->IsCanItemTake(price.ItemData, price.Count)) {
    if (notEnoughPopUp.IsSet() && upgradeButton)
      notEnoughPopUp.Instantiate(GetScene(), upgradeButton->WorldPosition());
    return;
  }
  // The price, the level and whatever the level's hook stores (bag slots, energy) land together:
  // a kill in the middle neither takes the price for nothing nor gives the level for free.
  const engine::PrefsStore::Batch oneChange = GetScene().Prefs().BeginBatch();
  Inventory::Instance->ItemTake(price.ItemData, price.Count);
  SaveSystem::Instance->SetHouseLevel(level + 1);
  UpdateUI();
  OnHouseUpgrade.Raise();
  const std::size_t reached = static_cast<std::size_t>(level) + 1;
  if (reached < onHouseUpgrade.size()) onHouseUpgrade[reached].Invoke();
}

void HousePanel::OnFirstActivated() { UpdateUI(); }

void HousePanel::Describe(engine::TypeBuilder<HousePanel>& type) {
  type.Field("itemUI", &HousePanel::itemUI)
      .Field("costs", &HousePanel::costs)
      .Field("houseSprites", &HousePanel::houseSprites)
      .Field("onHouseUpgrade", &HousePanel::onHouseUpgrade)
      .Field("image", &HousePanel::image)
      .Field("upgradeButton", &HousePanel::upgradeButton)
      .Field("completeText", &HousePanel::completeText)
      .Field("notEnoughPopUp", &HousePanel::notEnoughPopUp)
      .Operation("UpgradeHouse", &HousePanel::UpgradeHouse);
}

}  // namespace game
