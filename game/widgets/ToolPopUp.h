#pragma once

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/SpriteRef.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/SpriteView.h"

namespace game {

// The tool shown at work over the cat while it gathers.
class ToolPopUp : public engine::Component {
 public:
  engine::Handle<engine::SpriteView> icon;
  engine::Handle<engine::AnimationPlayer> animator;

  // `speed` is how long one use of the tool takes, in seconds, above 0; the animation plays
  // 1 / speed times as fast, so a swing authored one second long lasts exactly one use.
  void SetPopUp(engine::SpriteRef sprite, float speed);

  static void Describe(engine::TypeBuilder<ToolPopUp>& type);
};

}  // namespace game
