#pragma once

#include <functional>
#include <memory>

namespace engine {

// Runs jobs away from the main thread, one at a time, in the order they were posted, as a
// network SDK runs its callbacks. The desktop gives them a thread of their own. The browser
// build has no threads: there a job runs inside Post, so whatever a job hands to the game must
// still go through the MainThreadQueue, which keeps the hand-off at the same point of the frame
// on both.
class Worker {
 public:
  Worker();
  // Runs what was posted before it returns.
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void Post(std::function<void()> job);
  // Returns once every job posted so far has run.
  void Wait();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
