#pragma once

#include "game/items/ItemData.h"

namespace game {

// Food: an item that restores energy when eaten.
class FoodData : public ItemData {
 public:
  // Energy restored per unit eaten, 0 or more.
  int Energy = 0;

  static void Describe(engine::TypeBuilder<FoodData>& type);
};

}  // namespace game
