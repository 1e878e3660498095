#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// A batch can be long; its first few writes are enough to tell which change was lost.
constexpr std::size_t kWritesNamedPerBatch = 4;

// Names at most the first four writes: a batch of six reads "save "a", save "b", save "c", save
// "d", ...", while a batch of exactly four has no dots.
std::string DescribeWrites(const std::vector<std::string>& writes) {
  if (writes.empty()) return "no writes";
  std::string text;
  for (std::size_t i = 0; i < writes.size() && i < kWritesNamedPerBatch; ++i)
    text += (i == 0 ? "" : ", ") + writes[i];
  if (writes.size() > kWritesNamedPerBatch) text += ", ...";
  return text;
}

// An empty view may carry no pointer at all, which SQLite would store as NULL instead of "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may die before the statement runs.
  sqlite3_bind_text(statement, index, text.data() != nullptr ? text.data() : "",
                    static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Returns a statement to its unused state however the call leaves, so that no read stays open
// and holds back the write-ahead log.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
  // Callers must have copied the row's values and the error text before this runs: a reset
  // invalidates the column pointers.
  ~ResetOnExit() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* statement_;
};

// Reads the int and text columns at `column` and `column + 1`. The table's checks keep them to
// exactly one 32-bit int or one text, but a file edited elsewhere may hold anything.
std::optional<PrefsValue> ValueOf(sqlite3_stmt* row, int column, std::string* why) {
  // Types are read before any value, because fetching a column in another form may convert it and
  // leave its type undefined.
  const int number = sqlite3_column_type(row, column);
  const int text = sqlite3_column_type(row, column + 1);
  if (number == SQLITE_INTEGER && text == SQLITE_NULL) {
    const sqlite3_int64 value = sqlite3_column_int64(row, column);
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
      return PrefsValue(static_cast<int>(value));
    *why = "the number " + std::to_string(value) + " is outside the 32-bit range";
    return std::nullopt;
  }
  if (number == SQLITE_NULL && text == SQLITE_TEXT) {
    const unsigned char* bytes = sqlite3_column_text(row, column + 1);
    // The explicit length keeps a text that has a zero byte inside it whole. It is asked for after
    // sqlite3_column_text, so it counts the bytes in the form just fetched.
    return PrefsValue(
        std::string(reinterpret_cast<const char*>(bytes), sqlite3_column_bytes(row, column + 1)));
  }
  if (number != SQLITE_NULL && text != SQLITE_NULL) {
    *why = "it holds both a number and a text";
  } else if (number == SQLITE_NULL && text == SQLITE_NULL) {
    *why = "it holds nothing";
  } else {
    // Indexed by SQLite's own type codes, which run from 1 (integer) to 5 (null); slot 0 only
    // fills the gap. A 2.5 in the int column has code 2 and reads "a real number where a 32-bit
    // int belongs".
    static constexpr const char* kTypeNames[] = {"",       "an integer", "a real number",
                                                 "a text", "bytes",      "nothing"};
    const int type = number != SQLITE_NULL ? number : text;
    *why = std::string(kTypeNames[type]) + " where " + (number != SQLITE_NULL ? "a 32-bit int" : "a text") +
           " belongs";
  }
  return std::nullopt;
}

}  // namespace

void SqlitePrefsStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqlitePrefsStore::SqlitePrefsStore(SqlitePrefsFile file) : file_(std::move(file)) {}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const fs::path& directory,
                                                         DataDirectory::Outcome* outcome) {
  std::optional<SqlitePrefsFile> file = SqlitePrefsFile::Open(directory, outcome);
  if (!file) return nullptr;
  std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(std::move(*file)));
  std::string problem;
  if (!store->Prepare(&problem)) {
    Log::Error("Preferences will not be saved: cannot use " + Quoted(store->File().string()) + ": " +
               problem);
    return nullptr;
  }
  return store;
}

bool SqlitePrefsStore::Prepare(std::string* problem) {
  const std::pair<Statement*, const char*> statements[] = {
      {&read_, "SELECT int_value, text_value FROM prefs WHERE key = ?1"},
      {&setInt_,
       "INSERT INTO prefs (key, int_value, text_value) VALUES (?1, ?2, NULL) "
       "ON CONFLICT (key) DO UPDATE SET int_value = excluded.int_value, text_value = NULL"},
      {&setText_,
       "INSERT INTO prefs (key, int_value, text_value) VALUES (?1, NULL, ?2) "
       "ON CONFLICT (key) DO UPDATE SET int_value = NULL, text_value = excluded.text_value"},
      {&deleteKey_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  for (const auto& [target, sql] : statements) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(file_.Db(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
      *problem = sqlite3_errmsg(file_.Db());
      return false;
    }
    target->reset(raw);
  }
  return true;
}

void SqlitePrefsStore::ReportUnreadable(std::string_view key, std::string_view why) const {
  // emplace answers false for a key already reported. Nothing here takes a key out again, so each
  // gets one line at most in the life of the store, even if it is saved and breaks again.
  if (!reportedKeys_.emplace(key).second) return;
  Log::Error("Preferences: the value of " + Quoted(key) + " cannot be read (" + std::string(why) +
             "); it reads as absent until it is saved again");
}

std::optional<PrefsValue> SqlitePrefsStore::Read(std::string_view key) const {
  sqlite3_stmt* row = read_.get();
  ResetOnExit reset(row);
  BindText(row, 1, key);
  const int rc = sqlite3_step(row);
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) {
    ReportUnreadable(key, sqlite3_errmsg(file_.Db()));
    return std::nullopt;
  }
  std::string why;
  std::optional<PrefsValue> value = ValueOf(row, 0, &why);
  if (!value) ReportUnreadable(key, why);
  return value;
}

int SqlitePrefsStore::GetInt(std::string_view key) const {
  const std::optional<PrefsValue> value = Read(key);
  const int* number = value ? std::get_if<int>(&*value) : nullptr;
  return number != nullptr ? *number : 0;
}

std::string SqlitePrefsStore::GetText(std::string_view key) const {
  std::optional<PrefsValue> value = Read(key);
  std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text != nullptr ? std::move(*text) : std::string();
}

// A row whose value cannot be read counts as absent here, whereas a key of either type counts as
// present, even if the getter for the other type gives its default.
bool SqlitePrefsStore::HasKey(std::string_view key) const { return Read(key).has_value(); }

void SqlitePrefsStore::ForEach(
    const std::function<void(std::string_view key, const PrefsValue& value)>& visit) const {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(file_.Db(), "SELECT int_value, text_value, key FROM prefs ORDER BY key", -1, &raw,
                         nullptr) != SQLITE_OK) {
    Log::Error(std::string("Preferences: cannot list the keys: ") + sqlite3_errmsg(file_.Db()));
    return;
  }
  Statement rows(raw);
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    if (sqlite3_column_type(raw, 2) != SQLITE_TEXT) {
      Log::Error("Preferences: left out a key that is not a text");
      continue;
    }
    const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(raw, 2)),
                          sqlite3_column_bytes(raw, 2));
    std::string why;
    if (const std::optional<PrefsValue> value = ValueOf(raw, 0, &why)) {
      visit(key, *value);
    } else {
      ReportUnreadable(key, why);
    }
  }
  if (rc != SQLITE_DONE)
    Log::Error(std::string("Preferences: the list of keys stopped early: ") + sqlite3_errmsg(file_.Db()));
}

void SqlitePrefsStore::ReportWriteFailure(const std::string& line) {
  // Only the first failure in a row is logged: three failed saves and then a good one give one
  // error line and one "works again" line.
  if (std::exchange(writesFailing_, true)) return;
  Log::Error(line +
             "; what was saved before is kept, and further failed saves go unreported until one works");
}

void SqlitePrefsStore::NoteWriteSucceeded() {
  if (std::exchange(writesFailing_, false)) Log::Info("Preferences: saving works again");
}

void SqlitePrefsStore::RunWrite(sqlite3_stmt* statement, std::string what) {
  if (sqlite3_step(statement) != SQLITE_DONE) {
    std::string line = "Preferences: could not " + what + ": " + sqlite3_errmsg(file_.Db());
    if (inBatch_) {
      // The rest of the batch goes with it: keeping only part of a batch is what batches prevent.
      batchFailed_ = true;
      line += "; dropped the batch it belonged to";
    }
    ReportWriteFailure(line);
    return;
  }
  if (!inBatch_) {
    NoteWriteSucceeded();
  } else if (batchWrites_.size() <= kWritesNamedPerBatch) {
    batchWrites_.push_back(std::move(what));
  }
}

void SqlitePrefsStore::SetInt(std::string_view key, int value) {
  if (WritesDropped()) return;
  // SQLite rejects a bind on a statement that was stepped and not reset, so the guard must cover
  // each way out for the next call to work.
  ResetOnExit reset(setInt_.get());
  BindText(setInt_.get(), 1, key);
  sqlite3_bind_int(setInt_.get(), 2, value);
  RunWrite(setInt_.get(), "save " + Quoted(key));
}

void SqlitePrefsStore::SetText(std::string_view key, std::string_view value) {
  if (WritesDropped()) return;
  ResetOnExit reset(setText_.get());
  BindText(setText_.get(), 1, key);
  // An empty value is bound as "" and not as NULL; with NULL in both columns the table's check
  // would refuse the row.
  BindText(setText_.get(), 2, value);
  RunWrite(setText_.get(), "save " + Quoted(key));
}

void SqlitePrefsStore::DeleteKey(std::string_view key) {
  if (WritesDropped()) return;
  ResetOnExit reset(deleteKey_.get());
  BindText(deleteKey_.get(), 1, key);
  // Deleting a key that is not there changes no row and still counts as a successful write.
  RunWrite(deleteKey_.get(), "delete " + Quoted(key));
}

void SqlitePrefsStore::DeleteAll() {
  if (WritesDropped()) return;
  ResetOnExit reset(deleteAll_.get());
  RunWrite(deleteAll_.get(), "delete all preferences");
}

void SqlitePrefsStore::BeginGroup() {
  inBatch_ = true;
  batchFailed_ = false;
  batchWrites_.clear();
  ResetOnExit reset(begin_.get());
  if (sqlite3_step(begin_.get()) != SQLITE_DONE) {
    ReportWriteFailure(std::string("Preferences: could not start a batch: ") + sqlite3_errmsg(file_.Db()) +
                       "; its changes are dropped");
    batchFailed_ = true;
  }
}

void SqlitePrefsStore::EndGroup() {
  inBatch_ = false;
  lastBatchSaved_ = false;
  if (!batchFailed_) {
    ResetOnExit reset(commit_.get());
    if (sqlite3_step(commit_.get()) == SQLITE_DONE) {
      lastBatchSaved_ = true;
      NoteWriteSucceeded();
      return;
    }
    ReportWriteFailure("Preferences: could not commit the batch (" + DescribeWrites(batchWrites_) +
                       "): " + sqlite3_errmsg(file_.Db()));
  }
  batchFailed_ = false;
  // A failed write may already have ended the transaction on its own.
  if (sqlite3_get_autocommit(file_.Db()) == 0) {
    ResetOnExit reset(rollback_.get());
    sqlite3_step(rollback_.get());
  }
}

// Deletes and refills in one transaction, so a failure keeps the old content whole. Call it with
// no batch open: inside one, nothing is committed on return and the flag would still tell of an
// earlier batch.
bool SqlitePrefsStore::ReplaceAll(const std::map<std::string, PrefsValue, std::less<>>& values) {
  {
    Batch batch = BeginBatch();
    DeleteAll();
    for (const auto& [key, value] : values) {
      if (const int* number = std::get_if<int>(&value)) {
        SetInt(key, *number);
      } else {
        SetText(key, std::get<std::string>(value));
      }
    }
  }
  // Read after the inner block, whose end destroys the batch and so runs EndGroup, which sets the
  // flag.
  return lastBatchSaved_;
}

}  // namespace engine
