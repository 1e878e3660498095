#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Preferences saved in one SQLite file. Every write outside a batch is on disk when the call
// returns, so a crash or a power cut loses nothing the game was told is saved. Use it from one
// thread: it keeps its SQL statements prepared and shares them between calls.
class SqlitePrefsStore final : public PrefsStore {
 public:
  // Opens directory / "prefs.sqlite", creating both when missing. A damaged file is moved aside,
  // with its journal files, and a fresh store takes its place so the game can still start. Returns
  // nullptr, after one error line, when the directory gives no writable store at all.
  static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& directory);

  const std::filesystem::path& File() const { return file_; }

  int GetInt(std::string_view key) const override;
  std::string GetText(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override;
  void SetText(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

 protected:
  void BeginGroup() override;
  void EndGroup() override;

 private:
  struct CloseDatabase {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Database = std::unique_ptr<sqlite3, CloseDatabase>;
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

  // What one attempt at opening the file found: a usable connection, or why there is none.
  struct Connection {
    Database db;
    bool damaged = false;
    std::string problem;
  };

  SqlitePrefsStore(std::filesystem::path file, Database db);

  static Connection Connect(const std::filesystem::path& file);

  bool Prepare(std::string* problem);
  bool FindRow(std::string_view key) const;
  bool WritesDropped() const { return inBatch_ && batchFailed_; }
  void RunWrite(sqlite3_stmt* statement, std::string what);

  std::filesystem::path file_;
  // Declared before the statements so that they are finalized before the connection closes.
  Database db_;
  Statement read_;
  Statement setInt_;
  Statement setText_;
  Statement deleteKey_;
  Statement deleteAll_;
  Statement begin_;
  Statement commit_;
  Statement rollback_;
  bool inBatch_ = false;
  bool batchFailed_ = false;
  // The first writes of the open batch, and one more to show there were others, so that a failed
  // commit can say what it lost.
  std::vector<std::string> batchWrites_;
};

}  // namespace engine
