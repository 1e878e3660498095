#pragma once

#include "engine/data/Asset.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/items/InventoryItem.h"

namespace game {

// One request of the requests board: bring this many of this item, get that. Authored, shared by
// reference and never changed while the game runs.
class Task : public engine::Asset {
 public:
  // The item and count the board asks for; the count fits one stack of the item.
  InventoryItem neededItem;
  // The item and count the board pays once the needed items are handed over; fits one stack.
  InventoryItem reward;

  static void Describe(engine::TypeBuilder<Task>& type);
};

}  // namespace game
