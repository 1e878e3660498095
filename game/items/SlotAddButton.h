#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// The button that gives the player's inventory one more slot.
class SlotAddButton : public engine::Component {
 public:
  void SlotAdd();

  static void Describe(engine::TypeBuilder<SlotAddButton>& type);
};

}  // namespace game
