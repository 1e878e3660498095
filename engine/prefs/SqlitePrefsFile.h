#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/DataDirectory.h"

struct sqlite3;

namespace engine {

// The SQLite file a store keeps its preferences in, found, checked and opened: the opening and
// recovery half of SqlitePrefsStore, which does the reads and writes over it. It holds its data
// directory (see DataDirectory) for as long as it lives, so no other copy of the game opens the
// same file; the connection closes before the directory is let go.
class SqlitePrefsFile {
 public:
  // The file a store in `directory` keeps its keys in, whether or not there is one yet.
  static std::filesystem::path FileIn(const std::filesystem::path& directory);

  // Opens directory / "prefs.sqlite", creating both when missing, after finishing any move aside
  // that a kill interrupted. A file SQLite cannot read as a database, or whose table is not this
  // store's, is moved aside with its -wal and -shm files into a "prefs.sqlite.damaged-<time>"
  // folder, and a fresh file takes its place so the game can still start. Nothing, after one error
  // line, when the directory gives no writable file or is in use by another process; `outcome`
  // says which.
  static std::optional<SqlitePrefsFile> Open(const std::filesystem::path& directory,
                                             DataDirectory::Outcome* outcome = nullptr);

  // The open connection, with synchronous=FULL, the write-ahead log where the folder allows it,
  // and the table's checks on.
  sqlite3* Db() const { return db_.get(); }
  const std::filesystem::path& File() const { return file_; }

  // Copies the whole store, as one self-contained file, into a new "prefs.sqlite.<why>-<time>"
  // folder, so that it can be opened again with that folder as the data directory. Answers the
  // folder, or nothing after one error line.
  std::optional<std::filesystem::path> KeepCopyAside(std::string_view why) const;

 private:
  struct CloseDatabase {
    void operator()(sqlite3* db) const;
  };
  using Database = std::unique_ptr<sqlite3, CloseDatabase>;

  // What one attempt at opening the file found: a usable connection, or why there is none.
  struct Connection {
    Database db;
    bool damaged = false;
    std::string problem;
  };

  SqlitePrefsFile(DataDirectory directory, std::filesystem::path file, Database db);

  static Connection Connect(const std::filesystem::path& file);

  // Declared first so that the directory stays held until the connection has closed.
  DataDirectory directory_;
  std::filesystem::path file_;
  Database db_;
};

}  // namespace engine
