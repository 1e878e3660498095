#include "engine/services/EventLogAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::filesystem::path OlderFileOf(const std::filesystem::path& file) {
  return file.parent_path() / (file.stem().string() + ".1" + file.extension().string());
}

// What stands where the log belongs, when it opened but is not an ordinary file (a folder or a
// socket does not open at all).
const char* KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "an unknown kind of file";
}

DependencyCheck Refusal(DependencyStatus status, const std::filesystem::path& file, const std::string& what) {
  return {status, "the event log " + Quoted(file.string()) + " " + what};
}

DependencyCheck OpenFailure(int error, const std::filesystem::path& file) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return Refusal(DependencyStatus::UnavailableMissing, file, "has no folder to be kept in");
    case EACCES:
    case EPERM:
    case EROFS:
      return Refusal(DependencyStatus::UnavailablePermission, file, "may not be written");
    case ELOOP:
      return Refusal(DependencyStatus::UnavailableOther, file, "is a link, not an ordinary file");
    case EISDIR:
      return Refusal(DependencyStatus::UnavailableOther, file, "is a folder, not an ordinary file");
    case ENXIO:
      return Refusal(DependencyStatus::UnavailableOther, file, "is a socket, not an ordinary file");
    default:
      return Refusal(DependencyStatus::UnavailableOther, file,
                     "cannot be opened: " + std::error_code(error, std::generic_category()).message());
  }
}

// Writes all of `bytes`, or as much as the file takes; answers how much that was.
std::size_t WriteAll(int fd, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  return written;
}

}  // namespace

std::string JsonQuoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Where char is signed, bytes of UTF-8 text are negative and would pass for control
    // characters; as unsigned they stay above 0x20 and are copied unchanged.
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
    : file_(std::move(file)), olderFile_(OlderFileOf(file_)), clock_(clock), version_(std::move(version)) {}

EventLogAnalytics::~EventLogAnalytics() {
  worker_.Wait();
  CloseLog();
}

void EventLogAnalytics::CheckDependencies(CheckDone done) {
  worker_.Post([this, done = std::move(done)] {
    DependencyCheck check;
    {
      const std::lock_guard lock(mutex_);
      if (log_ < 0) check = OpenLog();
    }
    done(std::move(check));
  });
}

DependencyCheck EventLogAnalytics::OpenLog() {
  // Not following a link, so the log never lands in a file the name points elsewhere to; not
  // waiting, so a named pipe without a reader cannot hold the check (and the game) for ever.
  // Read as well as written, for the last byte. Readable by the player alone, like the save.
  const int fd =
      ::open(file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return OpenFailure(errno, file_);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    return OpenFailure(error, file_);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return Refusal(DependencyStatus::UnavailableOther, file_,
                   std::string("is ") + KindOf(info.st_mode) + ", not an ordinary file");
  }
  // Non-blocking changes nothing for an ordinary file, so the descriptor stays as it was opened.
  log_ = fd;
  size_ = static_cast<std::uintmax_t>(info.st_size);
  char last = '\n';
  lineOpen_ = size_ > 0 && ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n';
  return {};
}

void EventLogAnalytics::CloseLog() {
  if (log_ >= 0) ::close(log_);
  log_ = -1;
}

bool EventLogAnalytics::StartAnew() {
  CloseLog();
  std::error_code ec;
  std::filesystem::rename(file_, olderFile_, ec);
  if (ec) {
    Log::Error("The event log stops here: " + Quoted(file_.string()) + " is full and could not be moved to " +
               Quoted(olderFile_.string()) + " (" + ec.message() + ")");
    return false;
  }
  const DependencyCheck check = OpenLog();
  if (check.status != DependencyStatus::Available) {
    Log::Error("The event log stops here: " + check.problem);
    return false;
  }
  return true;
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
  if (log_ < 0) return;
  if (size_ > 0 && size_ + line.size() + 1 > kMostBytes && !StartAnew()) return;
  const std::string bytes = lineOpen_ ? "\n" + line : line;
  // Straight to the file in one call, not through a buffer, so a killed game keeps every event
  // it reported.
  const std::size_t written = WriteAll(log_, bytes);
  size_ += written;
  if (written > 0) lineOpen_ = bytes[written - 1] != '\n';
  if (written < bytes.size())
    Log::Error("analytics: the event " + std::string(name) + " could not be written to " + file_.string());
}

}  // namespace engine
