#pragma once

#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/SpriteRef.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine {

// An interface picture: a sprite, a tint and a horizontal fill for bars.
class UiImage : public Component {
 public:
  SpriteRef sprite;
  Color color;
  // Share of the picture shown from its left edge. [0, 1], default 1.
  float fillAmount = 1.0f;
  // Whether the picture catches pointer presses; off lets them through to what lies below.
  bool raycastTarget = true;

  void SetSprite(SpriteRef value) { sprite = std::move(value); }
  void SetFillAmount(float amount) { fillAmount = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount); }

  static void Describe(TypeBuilder<UiImage>& type);
};

}  // namespace engine
