#pragma once

#include <coroutine>
#include <exception>
#include <string>
#include <utility>

namespace app::script {

// A command of a play as it runs: a coroutine that asks for frames of the game with
// `co_await Frames{n}` and ends with `co_return ""` or what failed. The runner lets the frames it
// asked for run, one frame function call each, and then resumes it; so no command holds a frame.
class CommandRun {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    std::string failure;
    long framesWanted = 0;
    bool paced = false;

    CommandRun get_return_object() { return CommandRun(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_value(std::string text) { failure = std::move(text); }
    void unhandled_exception() { std::terminate(); }
  };

  CommandRun(CommandRun&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  CommandRun& operator=(CommandRun&& other) noexcept;
  CommandRun(const CommandRun&) = delete;
  CommandRun& operator=(const CommandRun&) = delete;
  ~CommandRun();

  // Runs the command until it asks for frames or ends.
  void Resume();
  bool Done() const { return handle_.done(); }
  // What the last step asked for: how many frames, and whether each needs a moment of real time
  // before it.
  long FramesWanted() const { return handle_.promise().framesWanted; }
  bool Paced() const { return handle_.promise().paced; }
  // Once done: "" or what failed.
  const std::string& Failure() const { return handle_.promise().failure; }

 private:
  explicit CommandRun(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// `co_await Frames{n}`: n frames of 1/60 s before the command goes on (none for n <= 0). Paced
// frames leave the game's worker threads a moment of real time before each (a check that
// answers on another thread); on the desktop the loop gives it between frames.
struct Frames {
  long count = 1;
  bool paced = false;

  bool await_ready() const noexcept { return count <= 0; }
  void await_suspend(CommandRun::Handle handle) const noexcept {
    handle.promise().framesWanted = count;
    handle.promise().paced = paced;
  }
  void await_resume() const noexcept {}
};

// The frames of 1/60 s that make up `seconds`, rounded to the nearest.
long FramesIn(double seconds);

// A command that ends at once, with "" or what failed.
CommandRun Finished(std::string failure);

}  // namespace app::script
