#include "engine/services/AnalyticsProvider.h"

#include <utility>

#include "engine/services/Worker.h"

namespace engine {

std::string_view NameOf(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableOther:
      break;
  }
  return "UnavailableOther";
}

void AnalyticsProvider::LogEvent(std::string_view name) {
  Send(name);
  logged_.emplace_back(name);
  if (logged_.size() > kKeptEvents) {
    logged_.pop_front();
    ++forgotten_;
  }
}

RecordingAnalytics::~RecordingAnalytics() = default;

void RecordingAnalytics::CheckDependencies(CheckDone done) {
  ++checksStarted_;
  if (!deferred) {
    done(status);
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
  worker.Post([&done, result = status] { done(result); });
  worker.Wait();
}

}  // namespace engine
