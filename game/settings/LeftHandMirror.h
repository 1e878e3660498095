#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// An element that changes sides for a left-handed player: its rect's anchors, pivot and offset
// are mirrored about the parent's vertical middle, so a button at the right edge goes to the left
// edge at the same distance. In a layout group's row, the row's order is turned round instead.
class LeftHandMirror : public engine::Component {
 public:
  // Sets the element to the player's side now; the authored place is the right-handed one.
  void Apply(bool leftHanded);

  static void Describe(engine::TypeBuilder<LeftHandMirror>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  void OnHandChange(bool leftHanded) { Apply(leftHanded); }

  bool mirrored_ = false;
  bool subscribed_ = false;
};

}  // namespace game
