#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/interact/Interactable.h"
#include "game/items/InventoryItem.h"

namespace game {

// A pick-up (bush, driftwood, shell): all its items at once, then it rests. With no room for all
// of them together it gives nothing and stays ready, so no unit is ever lost.
class TakedInteractable : public Interactable {
 public:
  // What one pick gives.
  std::vector<InventoryItem> items;
  // The hint when the items do not fit; carries a CluePopUp.
  engine::Template inventoryFullPopUp;
  // One copy per entry; carries an ItemAddPopUp.
  engine::Template popUp;
  // Seconds between two item pop-ups.
  float popUpTime = 0.0f;

  void InteractEffect() override;

  static void Describe(engine::TypeBuilder<TakedInteractable>& type);
};

}  // namespace game
