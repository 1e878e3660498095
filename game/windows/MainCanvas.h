#pragma once

#include "engine/core/SingleInstance.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// Marks the interface's main canvas, the layer above every window, so that anything that has to
// show over all of them (an icon being dragged) knows where to go.
class MainCanvas : public engine::SingleInstance<MainCanvas> {
 public:
  static void Describe(engine::TypeBuilder<MainCanvas>&);
};

}  // namespace game
