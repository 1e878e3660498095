#pragma once

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// Plays the walk and idle cycles of the worn skin and turns its art towards where the character
// is going; the art faces larger x when not turned around.
class AnimationController : public engine::Component {
 public:
  // The player of the worn skin; it must know the states "Walk" and "Idle".
  engine::Handle<engine::AnimationPlayer> animator;
  // The worn skin's art, the object that is turned to face the way the character walks.
  engine::Handle<engine::SceneObject> rotatedGO;
  // The character's position in the last frame. Taken at the first activation, so the art keeps
  // its authored facing until the character first moves.
  engine::Vec3 prevPos;

  void Walk();
  void Idle();
  // Wears another skin; its art takes over the current facing, so the cat does not flip.
  void SetAnimator(engine::AnimationPlayer* player);

  static void Describe(engine::TypeBuilder<AnimationController>& type);

 protected:
  // Subscribes to the mover's stops and starts; the mover exists by now.
  void OnFirstActivated() override;
  void Update() override;
  void OnDestroyed() override;
};

}  // namespace game
