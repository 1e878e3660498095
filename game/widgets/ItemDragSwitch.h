#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// Lets slots be dragged for as long as it exists in the scene.
class ItemDragSwitch : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ItemDragSwitch>&);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;
};

}  // namespace game
