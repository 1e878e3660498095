#include "game/character/TouchControl.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "game/interact/Interactable.h"
#include "game/settings/Sound.h"
#include "game/ui/UIWindowBehaviour.h"

namespace game {

void TouchControl::Update() {
  const auto& touches = GetScene().GetPlatform().input.Touches();
  if (touches.empty()) return;
  // Only the finger that came down first steers, and only at the moment it comes down.
  const engine::Input::Touch& touch = touches.front();
  if (!touch.began) return;
  if (UIWindowBehaviour::IsWindowOpen) return;
  const engine::Camera* camera = engine::Camera::Main;
  if (camera == nullptr) return;

  const engine::Vec3 world = camera->ScreenToWorld({touch.x, touch.y});
  engine::Collider2D* hit = engine::Physics2D::OverlapPoint(GetScene(), world);
  if (hit == nullptr) return;
  Interactable* target = hit->Object().Get<Interactable>();
  const engine::Vec3 destination = target ? target->InteractPosition() : world;

  if (interactor) interactor->InteractWith(target);
  if (aimover) aimover->SetDestination(destination);
  if (Sound::Instance != nullptr && clickSound.IsSet()) Sound::Instance->Play(clickSound);
}

void TouchControl::StopMove() {
  if (interactor) interactor->InteractWith(nullptr);
  if (aimover) {
    aimover->StopMoving();
    aimover->isCanMove = false;
  }
}

void TouchControl::LetMove() {
  if (aimover) aimover->isCanMove = true;
}

void TouchControl::Describe(engine::TypeBuilder<TouchControl>& type) {
  type.Field("aimover", &TouchControl::aimover)
      .Field("interactor", &TouchControl::interactor)
      .Field("clickSound", &TouchControl::clickSound)
      .Operation("StopMove", &TouchControl::StopMove)
      .Operation("LetMove", &TouchControl::LetMove);
}

}  // namespace game
