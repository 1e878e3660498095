#include "engine/core/Routine.h"

#include "engine/core/Scene.h"

namespace engine {

RoutineState::~RoutineState() {
  if (frame) frame.destroy();
}

void RoutineState::Stop() {
  stopRequested = true;
  if (running || finished) return;
  finished = true;
  if (frame) {
    frame.destroy();
    frame = nullptr;
  }
}

void RoutineState::Resume() {
  if (finished || !frame) return;
  running = true;
  frame.resume();
  running = false;
  if (frame.done() || stopRequested) {
    finished = true;
    frame.destroy();
    frame = nullptr;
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
  return state && !state->finished;
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> frame) const {
  RoutineState& state = *frame.promise().state;
  state.wait = wait;
  state.waitFrame = state.scene->FrameCount();
  state.waitFixed = state.scene->FixedStepCount();
  state.resumeAt = state.scene->Time() + seconds;
}

}  // namespace engine
