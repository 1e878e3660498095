#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// A marker scene data may put on the character; it has no fields and does nothing by itself.
class StateSwitcher : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<StateSwitcher>&);
};

}  // namespace game
