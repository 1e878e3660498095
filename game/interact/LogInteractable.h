#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// A marker scene data may put on resource nodes; it has no fields and does nothing by itself.
class LogInteractable : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LogInteractable>&);
};

}  // namespace game
