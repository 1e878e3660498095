#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneStatic.h"
#include "engine/core/Template.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/items/InventoryItem.h"

namespace game {

class InventoryItemUI;

// Buys an outfit with items from the bag and puts it on at once. Hidden while its outfit is
// bought, so an outfit is paid for once.
class SkinBuyButton : public engine::Component {
 public:
  int skinIndex = 0;
  InventoryItem cost;
  // Shows the price; may be unset.
  engine::Handle<InventoryItemUI> costView;
  // The hint shown at the button when the bag cannot pay; may be unset.
  engine::Template notEnoughPopUp;
  // Outfit `index` was just bought.
  static inline engine::SceneEvent<int> OnSkinBuy;

  // Shows the not-enough hint when the bag cannot pay; does nothing when the outfit is bought
  // already.
  void Buy();

  static void Describe(engine::TypeBuilder<SkinBuyButton>& type);

 protected:
  void OnFirstActivated() override;
};

}  // namespace game
