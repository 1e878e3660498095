#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine {

// Settings shared by an element and everything under it.
class UiGroup : public Component {
 public:
  // Off lets pointer presses pass through the element and its children to what lies below.
  bool blocksRaycasts = true;
  // Multiplies the opacity of the element and its children. [0, 1], default 1.
  float alpha = 1.0f;

  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

  static void Describe(TypeBuilder<UiGroup>& type);
};

}  // namespace engine
