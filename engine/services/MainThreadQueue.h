#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread from any other thread, run at one defined point of the frame
// (the start of the next Tick), never inside the call that posted it.
class MainThreadQueue {
 public:
  // Safe from any thread.
  void Post(std::function<void()> work);
  // Main thread only. Runs, in posting order, what was posted before this call began; work posted
  // while it runs waits for the next call.
  void RunPending();
  std::size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
