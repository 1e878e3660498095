#pragma once

#include <cstdint>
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
// off the main thread; it succeeds when the file is, or can be made, an ordinary file of the
// player's: a link, a named pipe, a device or a folder in its place is refused without being
// followed, read or waited on, and the check says which it found.
class EventLogAnalytics : public AnalyticsProvider {
 public:
  // The log grows to this many bytes; the event that would pass it first moves the log to the
  // older file ("analytics.1.jsonl" beside "analytics.jsonl"), replacing the one there, and
  // starts it anew. A week of play writes a few kilobytes.
  static constexpr std::uintmax_t kMostBytes = 1u << 20;

  // `clock` must outlive the provider.
  EventLogAnalytics(std::filesystem::path file, const WallClock& clock, std::string version);
  ~EventLogAnalytics() override;
  EventLogAnalytics(const EventLogAnalytics&) = delete;
  EventLogAnalytics& operator=(const EventLogAnalytics&) = delete;

  // A check asked for while one runs waits for that one first; the file stays open once opened.
  void CheckDependencies(CheckDone done) override;
  const std::filesystem::path& File() const { return file_; }
  // Where the log moves when it is full.
  const std::filesystem::path& OlderFile() const { return olderFile_; }

 protected:
  void Send(std::string_view name) override;

 private:
  // Opens the file for appending (the caller holds the mutex).
  DependencyCheck OpenLog();
  // Moves the full log to the older file and opens a new one; false, after one error line, when
  // the log is off from now on.
  bool StartAnew();
  void CloseLog();

  std::filesystem::path file_;
  std::filesystem::path olderFile_;
  const WallClock& clock_;
  std::string version_;
  Worker worker_;
  // The file is opened on the worker and written on the main thread.
  std::mutex mutex_;
  int log_ = -1;
  std::uintmax_t size_ = 0;
  // The file's last line has no newline (a run stopped in the middle of writing one, or a hand
  // edit): the next event ends it first, so that it does not run on into that line.
  bool lineOpen_ = false;
};

// One line of the event log: {"event": name, "time": the wall clock in UTC, "version": ...} and
// a line break.
std::string EventLine(std::string_view name, const WallClock& clock, std::string_view version);

// `text` as a JSON string, quotes included.
std::string JsonQuoted(std::string_view text);

}  // namespace engine
