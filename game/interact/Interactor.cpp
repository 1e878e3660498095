#include "game/interact/Interactor.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/character/AIMover.h"

namespace game {

namespace {
// How near, along x and along y each, the cat must stand to count as already there.
constexpr float kThereDistance = 0.1f;
}  // namespace

void Interactor::OnFirstActivated() { AIMover::OnStoped.Add(this, &Interactor::InteractCheck); }

void Interactor::OnInstanceDestroyed() { AIMover::OnStoped.Remove(this, &Interactor::InteractCheck); }

void Interactor::InteractWith(Interactable* target) {
  interactable = target;
  if (target == nullptr) return;
  const engine::Vec3 at = Object().WorldPosition();
  const engine::Vec3 point = target->InteractPosition();
  if (std::abs(at.x - point.x) < kThereDistance && std::abs(at.y - point.y) < kThereDistance)
    target->Interaction();
}

void Interactor::InteractCheck() {
  if (Interactable* target = interactable.Get()) target->Interaction();
}

void Interactor::Describe(engine::TypeBuilder<Interactor>& type) {
  type.Field("interactable", &Interactor::interactable);
}

}  // namespace game
