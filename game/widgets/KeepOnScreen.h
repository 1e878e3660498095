#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// Keeps a pop-up over the world inside the part of the screen between the interface bands, so
// that a hint over a tree at the edge of the view is read whole, in every language. It goes on
// the root of a world-space canvas and moves it as little as needed, every frame, because the
// camera may move under it.
class KeepOnScreen : public engine::Component {
 public:
  // Share of the view's height that the top band covers (energy bar, buttons). 0 to 0.5,
  // default 0.1.
  float topBand = 0.1f;
  // Share of the view's height that the bottom band covers (the bag). 0 to 0.5, default 0.15.
  float bottomBand = 0.15f;
  // World units kept free between the pop-up and the sides of the screen. Default 0.1.
  float margin = 0.1f;

  static void Describe(engine::TypeBuilder<KeepOnScreen>& type);

 protected:
  void LateUpdate() override;
};

}  // namespace game
