#include "game/character/AIMover.h"

#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"

namespace game {

namespace {
// Below this squared distance two points are one point; the agent reports tiny residues.
constexpr float kSameSqrDistance = 9.99999944e-11f;

bool IsSame(engine::Vec3 a, engine::Vec3 b) { return (a - b).SqrMagnitude() < kSameSqrDistance; }
}  // namespace

void AIMover::OnInstanceCreated() {
  UIWindowBehaviour::OnWindowOpened.Add(this, &AIMover::OnWindowOpened);
  UIWindowBehaviour::OnWindowClosed.Add(this, &AIMover::OnWindowClosed);
}

void AIMover::OnInstanceDestroyed() {
  UIWindowBehaviour::OnWindowOpened.Remove(this, &AIMover::OnWindowOpened);
  UIWindowBehaviour::OnWindowClosed.Remove(this, &AIMover::OnWindowClosed);
}

void AIMover::SetDestination(engine::Vec3 pos) {
  if (!isCanMove) return;
  if (agent) agent->SetDestination(pos);
  OnNewDestination.Raise(pos);
}

void AIMover::StopMoving() {
  if (agent) agent->SetDestination(Object().WorldPosition());
}

bool AIMover::IsComing() const { return agent && IsSame(agent->PathEnd(), Object().WorldPosition()); }

void AIMover::Update() {
  const bool standing = !agent || IsSame(agent->Velocity(), engine::Vec3{});
  if (standing && !IsStoped) {
    // The flag changes before the raise, so a listener that reads it sees the new state.
    IsStoped = true;
    OnStoped.Raise();
  } else if (!standing && IsStoped) {
    IsStoped = false;
    OnGoing.Raise();
  }
}

void AIMover::Describe(engine::TypeBuilder<AIMover>& type) {
  type.Field("agent", &AIMover::agent)
      .Field("isCanMove", &AIMover::isCanMove)
      .Operation("MoveSwitcher", &AIMover::MoveSwitcher)
      .Operation("StopMoving", &AIMover::StopMoving);
}

}  // namespace game
