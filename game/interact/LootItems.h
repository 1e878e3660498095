#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// A marker scene data may put beside loot; it has no fields and does nothing by itself.
class LootItems : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LootItems>&);
};

}  // namespace game
