#pragma once

#include "game/items/ItemData.h"

namespace game {

// A tool: its stack count is the remaining durability and maxStack the full durability.
class ToolData : public ItemData {
 public:
  // Health a resource node loses per hit made with this tool; above 0.
  int Damage = 0;

  static void Describe(engine::TypeBuilder<ToolData>& type);
};

}  // namespace game
