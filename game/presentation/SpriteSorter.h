#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/SpriteView.h"

namespace game {

// Draws lower things in front of higher ones, so the cat walks behind a tree and in front of it:
// 0.1 world units of height make one step of sorting order.
class SpriteSorter : public engine::Component {
 public:
  // The order at height `offset`. Default 50000, which leaves room either side.
  int sortingOrderBase = 50000;
  // Height of the sorting point below the object's position, world units. Default 0.
  float offset = 0.0f;
  // Sort once and then remove the sorter, for things that never move. Default false.
  bool runOnlyOnce = false;
  // The sprite to sort; unset: the SpriteView on the same object, taken at the first activation.
  engine::Handle<engine::SpriteView> rendererOnObject;

  static void Describe(engine::TypeBuilder<SpriteSorter>& type);

 protected:
  void OnFirstActivated() override;
  // After every move of the frame, so the order matches where things are drawn.
  void LateUpdate() override;
};

}  // namespace game
