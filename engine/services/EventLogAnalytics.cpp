#include "engine/services/EventLogAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

std::string JsonQuoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

EventLogAnalytics::EventLogAnalytics(std::filesystem::path file, const WallClock& clock, std::string version)
    : file_(std::move(file)), clock_(clock), version_(std::move(version)) {}

EventLogAnalytics::~EventLogAnalytics() {
  worker_.Wait();
  if (log_ != nullptr) std::fclose(log_);
}

void EventLogAnalytics::CheckDependencies(CheckDone done) {
  worker_.Post([this, done = std::move(done)] { done(Open()); });
}

DependencyStatus EventLogAnalytics::Open() {
  const std::lock_guard lock(mutex_);
  if (log_ != nullptr) return DependencyStatus::Available;
  // Readable by the player alone, like the save beside it.
  const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) {
    log_ = ::fdopen(fd, "a");
    if (log_ != nullptr) return DependencyStatus::Available;
    ::close(fd);
  }
  switch (errno) {
    case ENOENT:
    case ENOTDIR:
      return DependencyStatus::UnavailableMissing;
    case EACCES:
    case EPERM:
    case EROFS:
      return DependencyStatus::UnavailablePermission;
    default:
      return DependencyStatus::UnavailableOther;
  }
}

std::string EventLine(std::string_view name, const WallClock& clock, std::string_view version) {
  const LocalDateTime at = FromEpochSeconds(clock.SecondsSinceEpoch());
  char time[32];
  std::snprintf(time, sizeof time, "%04d-%02d-%02dT%02d:%02d:%02dZ", at.year, at.month, at.day, at.hour,
                at.minute, at.second);
  return "{\"event\": " + JsonQuoted(name) + ", \"time\": \"" + time +
         "\", \"version\": " + JsonQuoted(version) + "}\n";
}

void EventLogAnalytics::Send(std::string_view name) {
  const std::string line = EventLine(name, clock_, version_);
  const std::lock_guard lock(mutex_);
  if (log_ == nullptr) return;
  // Flushed at once, so a killed game keeps every event it reported.
  if (std::fputs(line.c_str(), log_) < 0 || std::fflush(log_) != 0)
    Log::Error("analytics: the event " + std::string(name) + " could not be written to " + file_.string());
}

}  // namespace engine
