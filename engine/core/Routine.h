#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>

namespace engine {

class Component;
class Scene;

// What a suspended routine waits for before its next step.
enum class RoutineWait { Start, NextFrame, Seconds, FixedStep };

// Where a routine is: suspended between steps (or not started), inside a step, inside a step
// that asked to stop it, or ended for good.
enum class RoutinePhase { Suspended, Running, Stopping, Finished };

// Shared between a running routine, the scene that resumes it and the handles to it.
struct RoutineState {
  std::coroutine_handle<> frame;
  Component* owner = nullptr;
  Scene* scene = nullptr;
  RoutineWait wait = RoutineWait::Start;
  float resumeAt = 0.0f;        // game time, for Seconds
  std::uint64_t waitFrame = 0;  // the frame in which the wait began
  std::uint64_t waitFixed = 0;  // the fixed-step count when the wait began
  RoutinePhase phase = RoutinePhase::Suspended;

  bool IsFinished() const { return phase == RoutinePhase::Finished; }

  ~RoutineState();
  // Ends the routine. A routine stopped while one of its own steps runs finishes that step and
  // is then never resumed.
  void Stop();
  // Runs the next step; frees the coroutine once it has returned or was stopped.
  void Resume();
};

// A timed routine: a C++20 coroutine owned by a component. Write it as a member function that
// returns Routine and waits with co_await NextFrame(), Seconds(t) or FixedStep(). Never write it
// as a capturing lambda: the captures die with the lambda while the routine still runs.
class Routine {
 public:
  struct promise_type {
    std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

    Routine get_return_object() {
      state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
      return Routine(state);
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Routine(Routine&&) = default;
  // A routine replaced before it was started is freed, like one that is dropped.
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

 private:
  friend class Component;
  explicit Routine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
  std::shared_ptr<RoutineState> state_;
};

// The handle a component keeps to stop a routine it started; it knows when the routine ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  void Stop();
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> frame) const;
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame's routine pass.
inline detail::WaitAwaiter NextFrame() { return {RoutineWait::NextFrame, 0.0f}; }
// Resumes in the first routine pass, one frame later at the earliest, at which at least
// `seconds` of game time have passed.
inline detail::WaitAwaiter Seconds(float seconds) { return {RoutineWait::Seconds, seconds}; }
// Resumes right after the next fixed step.
inline detail::WaitAwaiter FixedStep() { return {RoutineWait::FixedStep, 0.0f}; }

}  // namespace engine
