#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/items/InventoryItem.h"

namespace game {

// A fixed item reward with its room test, for the buttons that pay items (cooldown gifts, the
// daily gifts).
class ItemGiver : public engine::Component {
 public:
  // What the reward gives: each entry's item and count.
  std::vector<InventoryItem> items;

  // Whether the bag can take every entry together; false without a bag.
  bool IsCanTake();
  // Adds every entry to the bag, as one change of the store; what finds no room waits in the
  // bag's owed list.
  void TakeReward();

  static void Describe(engine::TypeBuilder<ItemGiver>& type);
};

}  // namespace game
