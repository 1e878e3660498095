#pragma once

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

#include "engine/services/AnalyticsProvider.h"
#include "engine/services/WallClock.h"
#include "engine/services/Worker.h"

namespace engine {

// The built-in analytics provider: a local event log. Each event is one JSON line appended to the
// file, {"event": name, "time": the wall clock in UTC, "version": the game's}. Nothing leaves the
// machine. The dependency check opens the file on a worker thread, as an SDK's check would run
// off the main thread; it succeeds when the file can be opened for appending.
class EventLogAnalytics : public AnalyticsProvider {
 public:
  // `clock` must outlive the provider.
  EventLogAnalytics(std::filesystem::path file, const WallClock& clock, std::string version);
  ~EventLogAnalytics() override;
  EventLogAnalytics(const EventLogAnalytics&) = delete;
  EventLogAnalytics& operator=(const EventLogAnalytics&) = delete;

  std::string_view Name() const override { return "EventLog"; }
  // A check asked for while one runs waits for that one first; the file stays open once opened.
  void CheckDependencies(CheckDone done) override;
  const std::filesystem::path& File() const { return file_; }

 protected:
  void Send(std::string_view name) override;

 private:
  DependencyStatus Open();

  std::filesystem::path file_;
  const WallClock& clock_;
  std::string version_;
  Worker worker_;
  // The file is opened on the worker and written on the main thread.
  std::mutex mutex_;
  std::FILE* log_ = nullptr;
};

// One line of the event log: {"event": name, "time": the wall clock in UTC, "version": ...} and
// a line break.
std::string EventLine(std::string_view name, const WallClock& clock, std::string_view version);

// `text` as a JSON string, quotes included.
std::string JsonQuoted(std::string_view text);

}  // namespace engine
