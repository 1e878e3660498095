/*
 * Switches the worn skin between walking and idling on the mover's static events and, separately,
 * turns its art by comparing this object's x with last frame's. Both act on the skin SetAnimator
 * last put in place. The subscriptions are removed on destruction because static events outlive
 * the component.
 */
#include "game/character/AnimationController.h"

#include "engine/data/TypeRegistry.h"
#include "game/character/AIMover.h"

namespace game {

void AnimationController::OnFirstActivated() {
  prevPos = Object().WorldPosition();
  AIMover::OnStoped.Add(this, &AnimationController::Idle);
  AIMover::OnGoing.Add(this, &AnimationController::Walk);
}

void AnimationController::OnDestroyed() {
  AIMover::OnStoped.Remove(this, &AnimationController::Idle);
  AIMover::OnGoing.Remove(this, &AnimationController::Walk);
}

void AnimationController::Walk() {
  if (animator) animator->Play("Walk");
}

void AnimationController::Idle() {
  if (animator) animator->Play("Idle");
}

void AnimationController::Update() {
  const engine::Vec3 current = Object().WorldPosition();
  if (rotatedGO) {
    // Equal x, as when standing or walking straight along y, passes neither test and keeps the
    // last facing.
    if (prevPos.x < current.x) rotatedGO->SetTurnedAround(false);
    if (prevPos.x > current.x) rotatedGO->SetTurnedAround(true);
  }
  prevPos = current;
}

void AnimationController::SetAnimator(engine::AnimationPlayer* player) {
  if (player == nullptr) return;
  const bool turned = rotatedGO && rotatedGO->IsTurnedAround();
  // Hiding comes before showing, so wearing the same skin again still ends with it shown.
  if (rotatedGO) rotatedGO->Hide();
  rotatedGO = &player->Object();
  rotatedGO->SetTurnedAround(turned);
  rotatedGO->Show();
  animator = player;
}

void AnimationController::Describe(engine::TypeBuilder<AnimationController>& type) {
  type.Field("animator", &AnimationController::animator).Field("rotatedGO", &AnimationController::rotatedGO);
}

}  // namespace game
