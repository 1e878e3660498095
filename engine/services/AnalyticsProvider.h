#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

// What an analytics provider's dependency check found; only Available lets events through.
enum class DependencyStatus {
  Available,
  UnavailableMissing,     // what the provider needs is not there (no folder to keep its log in)
  UnavailablePermission,  // it is there, but may not be used (a read-only folder)
  UnavailableOther,
};

// The answer of a dependency check: the status and, when events cannot go out, why, in words a
// player can act on ("the event log '...' is a named pipe, not an ordinary file").
struct DependencyCheck {
  DependencyStatus status = DependencyStatus::Available;
  std::string problem;
};

// Where the game's named events go, shaped like a real analytics SDK: a dependency check that
// completes later, possibly on another thread, then events logged by name. A real SDK would
// replace the provider, not the game code.
class AnalyticsProvider {
 public:
  using CheckDone = std::function<void(DependencyCheck)>;
  // The last events kept for Logged(); older ones are forgotten so a long run stays flat.
  static constexpr std::size_t kKeptEvents = 1024;

  virtual ~AnalyticsProvider() = default;
  // Starts the dependency check. `done` runs exactly once with the result, on a worker thread or
  // inside this call; it must only hand the result over (set a flag), never touch the scene.
  virtual void CheckDependencies(CheckDone done) = 0;
  // Reports one event. Called on the main thread, after a check answered Available.
  void LogEvent(std::string_view name);
  // The events reported in this run, oldest first (at most kKeptEvents), and how many older ones
  // were forgotten; scripted plays read them.
  const std::deque<std::string>& Logged() const { return logged_; }
  std::size_t Forgotten() const { return forgotten_; }

 protected:
  virtual void Send(std::string_view name) = 0;

 private:
  std::deque<std::string> logged_;
  std::size_t forgotten_ = 0;
};

// The null backend of tests and headless checks: sends nothing anywhere. Its check answers at
// once with `status` and `problem`; with `deferred` set it waits until Complete() is called (from
// any thread).
class RecordingAnalytics : public AnalyticsProvider {
 public:
  DependencyStatus status = DependencyStatus::Available;
  std::string problem;
  bool deferred = false;

  ~RecordingAnalytics() override;
  void CheckDependencies(CheckDone done) override;
  // Finishes the check that waits, on a worker thread as a real SDK would, and waits for it.
  void Complete();
  int ChecksStarted() const { return checksStarted_; }

 protected:
  void Send(std::string_view) override {}

 private:
  std::mutex mutex_;
  CheckDone waiting_;
  int checksStarted_ = 0;
};

}  // namespace engine
