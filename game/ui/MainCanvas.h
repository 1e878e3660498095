#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// Marks the interface's main canvas, the layer above every window, so that anything that has to
// show over all of them (an icon being dragged) knows where to go.
class MainCanvas : public engine::Component {
 public:
  // The last one created; cleared when that one goes.
  static inline MainCanvas* Instance = nullptr;

  static void Describe(engine::TypeBuilder<MainCanvas>&);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
};

}  // namespace game
