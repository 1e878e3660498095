#include "game/interact/TouchControl.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/FramePresses.h"
#include "game/interact/Interactable.h"
#include "game/settings/Sound.h"
#include "game/windows/UIWindowBehaviour.h"

namespace game {

void TouchControl::Update() {
  const auto& touches = GetScene().GetPlatform().input.Touches();
  if (touches.empty()) return;
  // Only the finger that came down first steers, and only at the moment it comes down.
  const engine::Input::Touch& touch = touches.front();
  if (!touch.began) return;
  if (UIWindowBehaviour::IsWindowOpen) return;
  // What the finger came down on was found at the input step, once for every reader of presses.
  const engine::Press* press = engine::FramePresses::Find(GetScene(), touch.id);
  // A press on an interface element (a button over the world, a guest's bubble) is that
  // element's alone; the ground beneath it must not send the cat walking as well.
  if (press != nullptr && press->element) return;
  engine::Collider2D* hit = press ? press->collider.Get() : nullptr;
  if (hit == nullptr) return;
  const engine::Vec3 world = press->world;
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
