#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqlitePrefsFile.h"

struct sqlite3_stmt;

namespace engine {

// Preferences saved in one SQLite file (SqlitePrefsFile opens it and keeps it sound). Every write
// outside a batch is on disk when the call returns, so a crash or a power cut loses nothing the game
// was told is saved. Use it from one thread: it keeps its SQL statements prepared and shares them
// between calls.
class SqlitePrefsStore final : public PrefsStore {
 public:
  // Opens the file in `directory` (see SqlitePrefsFile::Open) and prepares the store's statements;
  // nullptr after one error line when either fails. A single bad value is only its own key's
  // problem (see GetInt).
  static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& directory,
                                                DataDirectory::Outcome* outcome = nullptr);

  const std::filesystem::path& File() const { return file_.File(); }
  // The file a store in `directory` keeps its keys in, whether or not there is one yet.
  static std::filesystem::path FileIn(const std::filesystem::path& directory) {
    return SqlitePrefsFile::FileIn(directory);
  }

  // A value that is neither a 32-bit int nor a text (a file edited by hand, or by another program)
  // reads as absent, and the first read names the key in one error line.
  int GetInt(std::string_view key) const override;
  std::string GetText(std::string_view key) const override;

  void SetInt(std::string_view key, int value) override;
  void SetText(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void ForEach(
      const std::function<void(std::string_view key, const PrefsValue& value)>& visit) const override;

  // See SqlitePrefsFile::KeepCopyAside.
  std::optional<std::filesystem::path> KeepCopyAside(std::string_view why) const {
    return file_.KeepCopyAside(why);
  }

  // Makes the store hold exactly `values`, in one change. Returns false, after one error line,
  // when it could not be saved; the store then holds what it held before. Not inside a batch,
  // whose outcome is only known when it ends.
  bool ReplaceAll(const std::map<std::string, PrefsValue, std::less<>>& values);

 protected:
  void BeginGroup() override;
  void EndGroup() override;

 private:
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

  explicit SqlitePrefsStore(SqlitePrefsFile file);

  bool Prepare(std::string* problem);
  std::optional<PrefsValue> Read(std::string_view key) const;
  void ReportUnreadable(std::string_view key, std::string_view why) const;
  bool WritesDropped() const { return inBatch_ && batchFailed_; }
  void RunWrite(sqlite3_stmt* statement, std::string what);
  void ReportWriteFailure(const std::string& line);
  void NoteWriteSucceeded();

  // Declared before the statements so that they are finalized before the connection closes.
  SqlitePrefsFile file_;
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
  bool lastBatchSaved_ = true;
  // Set by a failed write and cleared by the next one that works: a full disk fails every save
  // after the first, and one line says so better than a line per save.
  bool writesFailing_ = false;
  // Keys whose unreadable value was already reported, so a value read every frame is named once.
  mutable std::set<std::string, std::less<>> reportedKeys_;
  // The first writes of the open batch, and one more to show there were others, so that a failed
  // commit can say what it lost.
  std::vector<std::string> batchWrites_;
};

}  // namespace engine
