#pragma once

#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneStatic.h"
#include "engine/core/Template.h"
#include "engine/data/SpriteRef.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiImage.h"
#include "game/items/InventoryItem.h"

namespace game {

class InventoryItemUI;

// The house window: the picture of the house as it is, the price of the next level and the
// button that buys it. A level bought runs that level's hook (bag slots, energy, a party).
class HousePanel : public engine::Component {
 public:
  // Shows the price of the next level.
  engine::Handle<InventoryItemUI> itemUI;
  // Entry n is the price of going from level n to level n + 1; its length is the highest level.
  std::vector<InventoryItem> costs;
  // The window's picture per level; one entry more than costs.
  std::vector<engine::SpriteRef> houseSprites;
  // Entry n runs when an upgrade reaches level n; entry 0 never runs. One entry more than costs.
  std::vector<engine::ActionList> onHouseUpgrade;
  engine::Handle<engine::UiImage> image;
  // Hidden once the highest level is reached.
  engine::Handle<engine::SceneObject> upgradeButton;
  // Shown instead of the upgrade button at the highest level; may be unset.
  engine::Handle<engine::SceneObject> completeText;
  // The hint shown at the upgrade button when the bag cannot pay; may be unset.
  engine::Template notEnoughPopUp;
  // Raised after every upgrade, once the new level is stored.
  static inline engine::SceneEvent<> OnHouseUpgrade;

  // Does nothing at the highest level; shows the not-enough hint when the bag cannot pay.
  void UpgradeHouse();
  // The stored level, read within 0..costs.size().
  int Level() const;

  static void Describe(engine::TypeBuilder<HousePanel>& type);

 protected:
  void OnFirstActivated() override;

 private:
  void UpdateUI();
};

}  // namespace game
