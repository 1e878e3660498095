#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// A marker scene data may put on capped pick-ups; it has no fields and does nothing by itself.
class TakedWithMaxCount : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TakedWithMaxCount>&);
};

}  // namespace game
