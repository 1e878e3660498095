#include "engine/prefs/DataDirectory.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kLockName = "prefs.lock";
constexpr mode_t kOwnerOnlyFolder = 0700;
constexpr mode_t kOwnerOnlyFile = 0600;

// The files that together make one database, in the order they are moved: the logs before the
// database, so that the database is the last to leave.
constexpr const char* kMoveOrder[] = {"-wal", "-shm", ""};

std::error_code LastError() { return {errno, std::system_category()}; }

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return stamp;
}

// mkdir's mode is narrowed by the umask, which may even take the owner's own rights away, so the
// mode is set again once the folder exists.
std::error_code MakeOwnerOnlyFolder(const fs::path& path) {
  if (mkdir(path.c_str(), kOwnerOnlyFolder) != 0) return LastError();
  chmod(path.c_str(), kOwnerOnlyFolder);
  return {};
}

// Like fs::create_directories, but every folder it makes is the owner's alone; folders that
// already exist keep their mode, since they may be the user's own.
std::error_code CreateFolders(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return {};
  if (Exists(path)) return std::make_error_code(std::errc::not_a_directory);
  const fs::path parent = path.parent_path();
  if (!parent.empty() && parent != path)
    if (std::error_code failed = CreateFolders(parent)) return failed;
  if (std::error_code failed = MakeOwnerOnlyFolder(path); failed && failed != std::errc::file_exists)
    return failed;
  return fs::is_directory(path, ec) ? std::error_code() : std::make_error_code(std::errc::not_a_directory);
}

// Renames each present file of `name` from `from` into `to`, in kMoveOrder. On a failure the
// files already moved go back, so that the set stays together in one place.
bool MoveSet(const fs::path& from, const fs::path& to, std::string_view name, std::string* problem) {
  std::vector<std::pair<fs::path, fs::path>> moved;
  for (const char* suffix : kMoveOrder) {
    const std::string file = std::string(name) + suffix;
    if (!Exists(from / file)) continue;
    std::error_code ec;
    fs::rename(from / file, to / file, ec);
    if (ec) {
      *problem = "cannot move " + Quoted((from / file).string()) + ": " + ec.message();
      for (auto it = moved.rbegin(); it != moved.rend(); ++it) fs::rename(it->second, it->first, ec);
      return false;
    }
    moved.emplace_back(from / file, to / file);
  }
  return true;
}

// The home directory the password database gives the account running the game.
std::optional<fs::path> AccountHome() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
    buffer.resize(buffer.size() * 2);
  if (found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') return std::nullopt;
  return fs::path(found->pw_dir);
}

}  // namespace

std::optional<fs::path> DataDirectory::DefaultPath(std::string_view name, const char* xdgDataHome,
                                                   const char* home) {
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') return fs::path(xdgDataHome) / name;
  std::optional<fs::path> base;
  if (home != nullptr && *home != '\0')
    base = fs::path(home);
  else
    base = AccountHome();
  if (!base) return std::nullopt;
  return *base / ".local" / "share" / name;
}

std::optional<DataDirectory> DataDirectory::Claim(const fs::path& path, Outcome* outcome) {
  Outcome ignored;
  if (outcome == nullptr) outcome = &ignored;
  *outcome = Outcome::Failed;
  fs::path folder = path.lexically_normal();
  if (!folder.has_filename() && folder.has_parent_path()) folder = folder.parent_path();

  if (std::error_code ec = CreateFolders(folder)) {
    Log::Error("Preferences will not be saved: cannot create the directory " + Quoted(path.string()) + ": " +
               ec.message());
    return std::nullopt;
  }
  const fs::path lockFile = folder / kLockName;
  const int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kOwnerOnlyFile);
  if (fd < 0) {
    Log::Error("Preferences will not be saved: cannot open the lock file " + Quoted(lockFile.string()) +
               ": " + LastError().message());
    return std::nullopt;
  }
  fchmod(fd, kOwnerOnlyFile);
  // flock, unlike fcntl's locks, belongs to this open file rather than to the process, so even a
  // second open in the same process is refused, and the kernel lets go when the process dies.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const std::error_code error = LastError();
    close(fd);
    if (error == std::errc::operation_would_block) {
      *outcome = Outcome::InUse;
      Log::Error("Another copy of the game is using the data folder " + Quoted(path.string()) +
                 "; one folder serves one copy at a time");
    } else {
      Log::Error("Preferences will not be saved: cannot lock " + Quoted(lockFile.string()) + ": " +
                 error.message());
    }
    return std::nullopt;
  }
  *outcome = Outcome::Held;
  return DataDirectory(std::move(folder), fd);
}

DataDirectory::DataDirectory(DataDirectory&& other) noexcept
    : path_(std::move(other.path_)), lockFd_(std::exchange(other.lockFd_, -1)) {}

DataDirectory& DataDirectory::operator=(DataDirectory&& other) noexcept {
  if (this != &other) {
    if (lockFd_ >= 0) close(lockFd_);
    path_ = std::move(other.path_);
    lockFd_ = std::exchange(other.lockFd_, -1);
  }
  return *this;
}

DataDirectory::~DataDirectory() {
  if (lockFd_ >= 0) close(lockFd_);
}

std::optional<fs::path> DataDirectory::NewAsideFolder(std::string_view name, std::string_view why,
                                                      std::string* problem) const {
  const std::string base = std::string(name) + "." + std::string(why) + "-" + TimeStamp();
  std::string folder = base;
  for (int n = 2;; ++n) {
    const std::error_code ec = MakeOwnerOnlyFolder(path_ / folder);
    if (!ec) return path_ / folder;
    if (ec != std::errc::file_exists) {
      *problem = "cannot create " + Quoted((path_ / folder).string()) + ": " + ec.message();
      return std::nullopt;
    }
    folder = base + "-" + std::to_string(n);
  }
}

std::optional<fs::path> DataDirectory::MoveAside(std::string_view name, std::string_view why,
                                                 std::string* problem) const {
  std::optional<fs::path> folder = NewAsideFolder(name, why, problem);
  if (!folder) return std::nullopt;
  if (!MoveSet(path_, *folder, name, problem)) {
    std::error_code ec;
    fs::remove(*folder, ec);
    return std::nullopt;
  }
  return folder;
}

void DataDirectory::RecoverInterruptedMoves(std::string_view name) const {
  const std::string file(name);
  const std::string log = file + "-wal";
  if (Exists(path_ / file)) {
    const std::string damagedPrefix = file + ".damaged-";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path_, ec)) {
      const fs::path folder = entry.path();
      if (!entry.is_directory(ec) || !folder.filename().string().starts_with(damagedPrefix)) continue;
      if (Exists(folder / file) || (!Exists(folder / log) && !Exists(folder / (file + "-shm")))) continue;
      std::string problem;
      if (MoveSet(path_, folder, name, &problem)) {
        Log::Error("Preferences file " + Quoted((path_ / file).string()) +
                   " was being moved aside as damaged when the game stopped; finished moving it to " +
                   Quoted(folder.filename().string()) + " and started a fresh one");
      } else {
        Log::Error("Preferences file " + Quoted((path_ / file).string()) +
                   " was being moved aside as damaged when the game stopped, and the move cannot be "
                   "finished (" +
                   problem + ")");
      }
      return;
    }
    return;
  }
  if (!Exists(path_ / log)) return;
  std::string problem;
  if (std::optional<fs::path> folder = MoveAside(name, "orphaned", &problem)) {
    Log::Error("Preferences log " + Quoted((path_ / log).string()) + " was found without its file " +
               Quoted(file) + "; kept it in " + Quoted(folder->filename().string()) +
               " rather than let a fresh store delete it");
  } else {
    Log::Error("Preferences log " + Quoted((path_ / log).string()) + " was found without its file " +
               Quoted(file) + " and cannot be kept aside (" + problem + ")");
  }
}

void DataDirectory::RestrictToOwner(std::string_view name) const {
  const fs::path file = path_ / name;
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kOwnerOnlyFile);
  if (fd >= 0) {
    fchmod(fd, kOwnerOnlyFile);
    close(fd);
  }
  // Files made by an earlier version took the umask: they lose what others could do with them,
  // and nothing is added, so a store the user made read-only stays so.
  for (const char* suffix : kMoveOrder) {
    const std::string member = file.string() + suffix;
    struct stat info {};
    if (lstat(member.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077) != 0)
      chmod(member.c_str(), info.st_mode & 0700);
  }
}

}  // namespace engine
