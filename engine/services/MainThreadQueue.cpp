/*
 * Collects work posted from several threads and runs it, in order, on the thread that calls
 * RunPending.
 */
#include "engine/services/MainThreadQueue.h"

#include <utility>

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
  const std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(mutex_);
    // Run unlocked, so work may post more; that waits for the next call.
    due.swap(pending_);
  }
  for (const auto& work : due) work();
}

std::size_t MainThreadQueue::Pending() const {
  const std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace engine
