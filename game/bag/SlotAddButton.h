#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

class UIWindowBehaviour;

// The bag's "+" cell. Bag slots come only from house levels, so its tap shows the house window
// with the next level's price; it adds no slot itself.
class SlotAddButton : public engine::Component {
 public:
  // Opens the house window; unset, the tap does nothing.
  engine::Handle<UIWindowBehaviour> houseWindow;

  void SlotAdd();

  static void Describe(engine::TypeBuilder<SlotAddButton>& type);
};

}  // namespace game
