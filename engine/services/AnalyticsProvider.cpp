#include "engine/services/AnalyticsProvider.h"

#include <utility>

#include "engine/services/Worker.h"

namespace engine {

void AnalyticsProvider::LogEvent(std::string_view name) {
  Send(name);
  logged_.emplace_back(name);
  // At 1025 entries the oldest goes, so Logged().size() plus Forgotten() equals the events
  // reported.
  if (logged_.size() > kKeptEvents) {
    logged_.pop_front();
    ++forgotten_;
  }
}

RecordingAnalytics::~RecordingAnalytics() = default;

void RecordingAnalytics::CheckDependencies(CheckDone done) {
  ++checksStarted_;
  if (!deferred) {
    done({status, problem});
    return;
  }
  const std::lock_guard lock(mutex_);
  waiting_ = std::move(done);
}

void RecordingAnalytics::Complete() {
  CheckDone done;
  {
    const std::lock_guard lock(mutex_);
    done = std::exchange(waiting_, nullptr);
  }
  if (!done) return;
  Worker worker;
  worker.Post([&done, result = DependencyCheck{status, problem}] { done(result); });
  worker.Wait();
}

}  // namespace engine
