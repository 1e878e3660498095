#pragma once

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "engine/prefs/SqlitePrefsStore.h"

namespace prefs_test {

// A new, empty directory of its own under the system temp dir, removed with its contents when
// the test ends.
class TempDir {
 public:
  TempDir() {
    std::random_device random;
    do {
      path_ = std::filesystem::temp_directory_path() /
              ("tidepaw-prefs-" + std::to_string(getpid()) + "-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// SQLite's own full check of a file, read through a plain connection rather than the store so
// that a store which hides damage cannot make it pass. "ok" when the file is sound.
inline std::string IntegrityCheck(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string answer;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  if (answer.empty()) answer = sqlite3_errmsg(db);
  sqlite3_close(db);
  return answer;
}

// What another connection to `file` reads under `key`: the int or the text as text, or nothing
// when the key is absent.
inline std::optional<std::string> ReadDirectly(const std::filesystem::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<std::string> value;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT coalesce(int_value, text_value) FROM prefs WHERE key = ?1", -1,
                         &statement, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement) == SQLITE_ROW)
      value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

// Runs `sql` on `file` through a plain connection of its own, as another program editing the
// file would. Answers SQLite's error text, or "" when it ran.
inline std::string RunSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  std::string error;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK ||
      sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
    error = sqlite3_errmsg(db);
  sqlite3_close(db);
  return error;
}

// A forked process that works on the store and reports numbers back through a pipe, then is
// killed with SIGKILL wherever it happens to be: no destructor, no flush, no close runs.
class KilledChild {
 public:
  // `work` runs in the child with the store it opened and a way to report; if it returns, the
  // child waits to be killed so that the kill always lands on a live process.
  KilledChild(const std::filesystem::path& dir,
              const std::function<void(engine::PrefsStore&, const std::function<void(int)>&)>& work) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      std::unique_ptr<engine::SqlitePrefsStore> store = engine::SqlitePrefsStore::Open(dir);
      if (store == nullptr) _exit(2);
      work(*store, [fd = fds[1]](int value) {
        if (write(fd, &value, sizeof value) != sizeof value) _exit(3);
      });
      for (;;) pause();
    }
    close(fds[1]);
    readFd_ = fds[0];
  }
  ~KilledChild() {
    if (pid_ > 0) Kill();
    if (readFd_ >= 0) close(readFd_);
  }
  KilledChild(const KilledChild&) = delete;
  KilledChild& operator=(const KilledChild&) = delete;

  bool Started() const { return pid_ > 0 && readFd_ >= 0; }

  // The next number the child reported, or nothing once it is gone and every report is read.
  std::optional<int> NextReport() {
    int value = 0;
    std::size_t got = 0;
    while (got < sizeof value) {
      const ssize_t n = read(readFd_, reinterpret_cast<char*>(&value) + got, sizeof value - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return std::nullopt;
      got += static_cast<std::size_t>(n);
    }
    return value;
  }

  // Returns whether SIGKILL is what ended the child, rather than its own failure.
  bool Kill() {
    kill(pid_, SIGKILL);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  pid_t pid_ = -1;
  int readFd_ = -1;
};

}  // namespace prefs_test
