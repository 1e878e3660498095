#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/interact/Interactable.h"
#include "game/items/InventoryItem.h"

namespace game {

// A chest: each opening gives one of its entries, every entry equally likely, then it rests.
class Chest : public Interactable {
 public:
  // The possible contents; at least one entry.
  std::vector<InventoryItem> items;
  // The hint when the drawn entry does not fit; carries a CluePopUp.
  engine::Template inventoryFullPopUp;
  // Shows the entry given; carries an ItemAddPopUp.
  engine::Template popUp;

  void InteractEffect() override;

  static void Describe(engine::TypeBuilder<Chest>& type);
};

}  // namespace game
