/*
 * Runs two routines over one group: a single spawn, a frame after activation, that picks the first
 * ready members, and an endless check that starts at most one recharge per tick. They keep no list
 * of their own picks; the check reads each member's ready and recharging state afresh. spawn_ lets
 * a request made before the spawn replace the random pick.
 */
#include "game/interact/MaxCountInteractables.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"

namespace game {

void MaxCountInteractables::OnFirstActivated() {
  StartRoutine(StartSpawn());
  StartRoutine(Check());
}

std::vector<Interactable*> MaxCountInteractables::RunningMembers() const {
  std::vector<Interactable*> members;
  for (const auto& member : interactables)
    if (member && member->IsActiveAndEnabled()) members.push_back(member.Get());
  return members;
}

void MaxCountInteractables::ActivateAll() {
  for (Interactable* member : RunningMembers()) member->Activate();
}

void MaxCountInteractables::AllReadyOnce() {
  if (spawn_ == Spawn::Done)
    ActivateAll();
  else
    spawn_ = Spawn::WaitingAllReady;
}

engine::Routine MaxCountInteractables::StartSpawn() {
  co_await engine::NextFrame();
  // Must be read before the state moves to Done, or the request would be lost.
  const bool allReady = spawn_ == Spawn::WaitingAllReady;
  spawn_ = Spawn::Done;
  if (allReady) {
    ActivateAll();
    co_return;
  }
  std::vector<Interactable*> left = RunningMembers();
  for (Interactable* member : left) member->Disactivate();
  // Drawing from a shrinking list keeps an entry from being picked twice. With maxCount 3 and two
  // running members both become ready and the loop ends early.
  for (int k = 0; k < maxCount && !left.empty(); ++k) {
    const int chosen = GetScene().GetRandom().Range(0, static_cast<int>(left.size()));
    left[static_cast<std::size_t>(chosen)]->Activate();
    left.erase(left.begin() + chosen);
  }
}

engine::Routine MaxCountInteractables::Check() {
  while (true) {
    co_await engine::Seconds(checkTick);
    int busy = 0;
    std::vector<Interactable*> idle;
    for (Interactable* member : RunningMembers()) {
      // A ready member holds a place just as a recharging one does: with maxCount 3, one of each
      // gives busy 2, so one idle member may start recharging.
      if (member->IsCanInteract() || member->IsRecharging())
        ++busy;
      else
        idle.push_back(member);
    }
    for (Interactable* member : idle) member->Disactivate();
    if (busy < maxCount && !idle.empty())
      idle[static_cast<std::size_t>(GetScene().GetRandom().Range(0, static_cast<int>(idle.size())))]
          ->StartRecharge();
  }
}

void MaxCountInteractables::Describe(engine::TypeBuilder<MaxCountInteractables>& type) {
  type.Field("interactables", &MaxCountInteractables::interactables)
      .Field("maxCount", &MaxCountInteractables::maxCount, engine::Bounds{0, 1000})
      .Field("checkTick", &MaxCountInteractables::checkTick, engine::Bounds{0, 3600})
      .Operation("AllReadyOnce", &MaxCountInteractables::AllReadyOnce);
}

}  // namespace game
