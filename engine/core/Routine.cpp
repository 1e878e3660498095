/*
 * Drives a coroutine one step at a time through the phases of its RoutineState. Awaiting records
 * the terms of the wait there, and the scene calls Resume once they are met. State and coroutine
 * promise keep each other alive, so the frame must be destroyed to release both.
 */
#include "engine/core/Routine.h"

#include "engine/core/Scene.h"

namespace engine {

RoutineState::~RoutineState() {
  if (frame) frame.destroy();
}

void RoutineState::Stop() {
  if (phase == RoutinePhase::Running) phase = RoutinePhase::Stopping;
  if (phase != RoutinePhase::Suspended) return;
  phase = RoutinePhase::Finished;
  if (frame) {
    // This drops the promise's share of the state, so the caller must hold its own across the
    // call.
    frame.destroy();
    frame = nullptr;
  }
}

void RoutineState::Resume() {
  if (phase != RoutinePhase::Suspended || !frame) return;
  phase = RoutinePhase::Running;
  frame.resume();
  if (frame.done() || phase == RoutinePhase::Stopping) {
    phase = RoutinePhase::Finished;
    frame.destroy();
    frame = nullptr;
  } else {
    phase = RoutinePhase::Suspended;
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (state_) state_->Stop();
    state_ = std::move(other.state_);
  }
  return *this;
}

// A routine made but never started frees its coroutine here.
Routine::~Routine() {
  if (state_) state_->Stop();
}

void RoutineHandle::Stop() {
  if (auto state = state_.lock()) state->Stop();
}

bool RoutineHandle::IsRunning() const {
  auto state = state_.lock();
  return state && !state->IsFinished();
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> frame) const {
  RoutineState& state = *frame.promise().state;
  state.wait = wait;
  // The scene resumes only when its counter exceeds this mark: a NextFrame wait begun in frame 7
  // is due in frame 8.
  state.waitFrame = state.scene->FrameCount();
  state.waitFixed = state.scene->FixedStepCount();
  state.resumeAt = state.scene->Time() + seconds;
}

}  // namespace engine
