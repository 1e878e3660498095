#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The folder a store keeps its files in, held by this process alone while the object lives: an
// advisory lock on "prefs.lock" inside it keeps a second copy of the game from writing over the
// first one's progress. Folders it creates are the owner's alone (0700), whatever the umask.
class DataDirectory {
 public:
  enum class Outcome { Held, InUse, Failed };

  // The folder `name` under the user's data home: $XDG_DATA_HOME/name when that variable is an
  // absolute path (a relative one is ignored, as the XDG base directory rules say), else
  // ~/.local/share/name, where ~ is $HOME or, when HOME is unset or empty, the account's home
  // from the password database. Nothing when no home can be found. The variables come as
  // arguments (null when unset) so that a test can set them without changing the process.
  static std::optional<std::filesystem::path> DefaultPath(std::string_view name, const char* xdgDataHome,
                                                          const char* home);

  // Creates the folder when missing and takes its lock. Answers nothing, after one error line,
  // when the folder cannot be made or another process holds it; `outcome` (optional) says which.
  static std::optional<DataDirectory> Claim(const std::filesystem::path& path, Outcome* outcome = nullptr);

  DataDirectory(DataDirectory&& other) noexcept;
  DataDirectory& operator=(DataDirectory&& other) noexcept;
  DataDirectory(const DataDirectory&) = delete;
  DataDirectory& operator=(const DataDirectory&) = delete;
  ~DataDirectory();

  const std::filesystem::path& Path() const { return path_; }

  // A new, empty, owner-only folder "<name>.<why>-YYYYMMDD-HHMMSS[-N]" beside the store, to keep
  // one set of database files together.
  std::optional<std::filesystem::path> NewAsideFolder(std::string_view name, std::string_view why,
                                                      std::string* problem) const;

  // Moves the database `name` with its -wal and -shm files into a new aside folder. The log files
  // go first and the database last, so that a kill half-way leaves the database where the next
  // start finds it and finishes the move (see RecoverInterruptedMoves); a database is never left
  // beside a log that belongs to another one. Answers the folder, or why nothing moved.
  std::optional<std::filesystem::path> MoveAside(std::string_view name, std::string_view why,
                                                 std::string* problem) const;

  // Mends what a kill in the middle of MoveAside left: a "damaged" folder that has the log but not
  // yet the database gets the database too. A log found without its database is kept in an
  // "orphaned" folder, because SQLite would delete it on opening a new database of that name.
  // Each repair is reported in one error line.
  void RecoverInterruptedMoves(std::string_view name) const;

  // Creates the database file `name` empty (0600) when missing, so that it and the -wal and -shm
  // files SQLite makes after it (which copy its mode) are the owner's alone; existing files of the
  // set lose any rights of group and others.
  void RestrictToOwner(std::string_view name) const;

 private:
  DataDirectory(std::filesystem::path path, int lockFd) : path_(std::move(path)), lockFd_(lockFd) {}

  std::filesystem::path path_;
  int lockFd_ = -1;
};

}  // namespace engine
