#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <ctime>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.sqlite";

// SQLite keeps this text as written, so a file whose table reads differently was not made here.
// The checks keep one typed value per key and ints within 32 bits even if the file is edited.
constexpr std::string_view kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
    "int_value INTEGER CHECK (int_value BETWEEN -2147483648 AND 2147483647), text_value TEXT, "
    "CHECK ((int_value IS NULL) <> (text_value IS NULL))) WITHOUT ROWID";

// A second copy of the game may hold the write lock for a moment; wait for it rather than fail.
constexpr int kBusyTimeoutMs = 1000;

// SQLite's names for the files that together make one database.
constexpr const char* kFileSuffixes[] = {"", "-wal", "-shm"};

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// A batch can be long; its first few writes are enough to tell which change was lost.
constexpr std::size_t kWritesNamedPerBatch = 4;

std::string DescribeWrites(const std::vector<std::string>& writes) {
  if (writes.empty()) return "no writes";
  std::string text;
  for (std::size_t i = 0; i < writes.size() && i < kWritesNamedPerBatch; ++i)
    text += (i == 0 ? "" : ", ") + writes[i];
  if (writes.size() > kWritesNamedPerBatch) text += ", ...";
  return text;
}

bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

struct QueryResult {
  int rc = SQLITE_OK;
  std::string error;
  std::vector<std::string> rows;  // the first column of each row
};

QueryResult Query(sqlite3* db, std::string_view sql) {
  QueryResult result;
  sqlite3_stmt* raw = nullptr;
  result.rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);
  if (result.rc == SQLITE_OK) {
    while ((result.rc = sqlite3_step(raw)) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(raw, 0);
      result.rows.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
    }
    if (result.rc == SQLITE_DONE) result.rc = SQLITE_OK;
  }
  if (result.rc != SQLITE_OK) result.error = sqlite3_errmsg(db);
  return result;
}

// An empty view may carry no pointer at all, which SQLite would store as NULL instead of "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data() != nullptr ? text.data() : "",
                    static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Returns a statement to its unused state however the call leaves, so that no read stays open
// and holds back the write-ahead log.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
  ~ResetOnExit() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* statement_;
};

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return stamp;
}

// Moves a damaged file and its journal files under one unused "<name>.damaged-<time>" name, so
// they can still be opened together later. All of them move or none do: a log left behind would
// be replayed into the fresh store.
std::optional<fs::path> MoveAside(const fs::path& file, std::string* problem) {
  const std::string base = file.string() + ".damaged-" + TimeStamp();
  auto taken = [](const std::string& name) {
    std::error_code ec;
    for (const char* suffix : kFileSuffixes)
      if (fs::exists(name + suffix, ec)) return true;
    return false;
  };
  std::string target = base;
  for (int n = 2; taken(target); ++n) target = base + "-" + std::to_string(n);

  std::vector<std::pair<fs::path, fs::path>> moved;
  for (const char* suffix : kFileSuffixes) {
    const fs::path from = file.string() + suffix;
    const fs::path to = target + suffix;
    std::error_code ec;
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, to, ec);
    if (ec) {
      *problem = "cannot rename " + Quoted(from.string()) + ": " + ec.message();
      for (auto it = moved.rbegin(); it != moved.rend(); ++it) fs::rename(it->second, it->first, ec);
      return std::nullopt;
    }
    moved.emplace_back(from, to);
  }
  return target;
}

}  // namespace

void SqlitePrefsStore::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close(db); }
void SqlitePrefsStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqlitePrefsStore::SqlitePrefsStore(fs::path file, Database db) : file_(std::move(file)), db_(std::move(db)) {}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const fs::path& directory) {
  std::error_code ec;
  fs::create_directories(directory, ec);
  if (ec) {
    Log::Error("Preferences will not be saved: cannot create the directory " + Quoted(directory.string()) +
               ": " + ec.message());
    return nullptr;
  }
  fs::path file = directory / kFileName;

  Connection connection = Connect(file);
  if (connection.damaged) {
    std::string problem;
    const std::optional<fs::path> aside = MoveAside(file, &problem);
    if (!aside) {
      Log::Error("Preferences file " + Quoted(file.string()) + " is damaged (" + connection.problem +
                 ") and could not be moved aside (" + problem + "); preferences will not be saved");
      return nullptr;
    }
    Log::Error("Preferences file " + Quoted(file.string()) + " is damaged (" + connection.problem +
               "); moved it to " + Quoted(aside->filename().string()) + " and started a fresh one");
    connection = Connect(file);
  }
  if (connection.db == nullptr) {
    Log::Error("Preferences will not be saved: cannot open " + Quoted(file.string()) + ": " +
               connection.problem);
    return nullptr;
  }

  std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(std::move(file), std::move(connection.db)));
  std::string problem;
  if (!store->Prepare(&problem)) {
    Log::Error("Preferences will not be saved: cannot use " + Quoted(store->file_.string()) + ": " + problem);
    return nullptr;
  }
  return store;
}

SqlitePrefsStore::Connection SqlitePrefsStore::Connect(const fs::path& file) {
  Connection connection;
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection.db.reset(raw);
  auto reject = [&](bool damaged, std::string problem) {
    // Closing would otherwise fold the log into the damaged file and delete it, while both are
    // meant to be kept as they were found.
    if (damaged) sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    connection.db.reset();
    connection.damaged = damaged;
    connection.problem = std::move(problem);
    return std::move(connection);
  };
  if (rc != SQLITE_OK) return reject(false, raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);

  // Synchronous is a setting of the connection, not the file, so every open makes it again.
  QueryResult synchronous = Query(raw, "PRAGMA synchronous=FULL");
  if (synchronous.rc != SQLITE_OK) return reject(IsDamage(synchronous.rc), synchronous.error);

  // Everything is checked before the first write, so that a file found damaged is kept exactly as
  // it was found.
  QueryResult check = Query(raw, "PRAGMA quick_check");
  if (check.rc != SQLITE_OK) return reject(IsDamage(check.rc), check.error);
  if (check.rows.empty() || check.rows.front() != "ok")
    return reject(true, "integrity check failed: " + (check.rows.empty() ? "no answer" : check.rows.front()));

  QueryResult table = Query(raw, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
  if (table.rc != SQLITE_OK) return reject(IsDamage(table.rc), table.error);
  const bool fresh = table.rows.empty();
  if (fresh) {
    QueryResult objects = Query(raw, "SELECT count(*) FROM sqlite_schema");
    if (objects.rc != SQLITE_OK) return reject(IsDamage(objects.rc), objects.error);
    if (objects.rows.empty() || objects.rows.front() != "0")
      return reject(true, "it holds other tables but no prefs table");
  } else if (table.rows.front() != kCreateTable) {
    return reject(true, "its prefs table has an unknown layout");
  }

  QueryResult mode = Query(raw, "PRAGMA journal_mode=WAL");
  if (mode.rc != SQLITE_OK) return reject(IsDamage(mode.rc), mode.error);
  if (mode.rows.empty() || mode.rows.front() != "wal")
    Log::Info("Preferences file " + Quoted(file.string()) + " cannot use a write-ahead log here");
  if (fresh) {
    QueryResult create = Query(raw, kCreateTable);
    if (create.rc != SQLITE_OK) return reject(IsDamage(create.rc), create.error);
  }
  return connection;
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
    if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
      *problem = sqlite3_errmsg(db_.get());
      return false;
    }
    target->reset(raw);
  }
  return true;
}

bool SqlitePrefsStore::FindRow(std::string_view key) const {
  BindText(read_.get(), 1, key);
  const int rc = sqlite3_step(read_.get());
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    Log::Error("Preferences: could not read " + Quoted(key) + ": " + sqlite3_errmsg(db_.get()));
  return rc == SQLITE_ROW;
}

int SqlitePrefsStore::GetInt(std::string_view key) const {
  ResetOnExit reset(read_.get());
  if (!FindRow(key) || sqlite3_column_type(read_.get(), 0) != SQLITE_INTEGER) return 0;
  return sqlite3_column_int(read_.get(), 0);
}

std::string SqlitePrefsStore::GetText(std::string_view key) const {
  ResetOnExit reset(read_.get());
  if (!FindRow(key) || sqlite3_column_type(read_.get(), 1) != SQLITE_TEXT) return {};
  const unsigned char* text = sqlite3_column_text(read_.get(), 1);
  return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(read_.get(), 1));
}

bool SqlitePrefsStore::HasKey(std::string_view key) const {
  ResetOnExit reset(read_.get());
  return FindRow(key);
}

void SqlitePrefsStore::RunWrite(sqlite3_stmt* statement, std::string what) {
  if (sqlite3_step(statement) != SQLITE_DONE) {
    std::string line = "Preferences: could not " + what + ": " + sqlite3_errmsg(db_.get());
    if (inBatch_) {
      // The rest of the batch goes with it: keeping only part of a batch is what batches prevent.
      batchFailed_ = true;
      line += "; dropped the batch it belonged to";
    }
    Log::Error(line);
  } else if (inBatch_ && batchWrites_.size() <= kWritesNamedPerBatch) {
    batchWrites_.push_back(std::move(what));
  }
}

void SqlitePrefsStore::SetInt(std::string_view key, int value) {
  if (WritesDropped()) return;
  ResetOnExit reset(setInt_.get());
  BindText(setInt_.get(), 1, key);
  sqlite3_bind_int(setInt_.get(), 2, value);
  RunWrite(setInt_.get(), "save " + Quoted(key));
}

void SqlitePrefsStore::SetText(std::string_view key, std::string_view value) {
  if (WritesDropped()) return;
  ResetOnExit reset(setText_.get());
  BindText(setText_.get(), 1, key);
  BindText(setText_.get(), 2, value);
  RunWrite(setText_.get(), "save " + Quoted(key));
}

void SqlitePrefsStore::DeleteKey(std::string_view key) {
  if (WritesDropped()) return;
  ResetOnExit reset(deleteKey_.get());
  BindText(deleteKey_.get(), 1, key);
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
    Log::Error(std::string("Preferences: could not start a batch: ") + sqlite3_errmsg(db_.get()) +
               "; its changes are dropped");
    batchFailed_ = true;
  }
}

void SqlitePrefsStore::EndGroup() {
  inBatch_ = false;
  if (!batchFailed_) {
    ResetOnExit reset(commit_.get());
    if (sqlite3_step(commit_.get()) == SQLITE_DONE) return;
    Log::Error("Preferences: could not commit the batch (" + DescribeWrites(batchWrites_) +
               "): " + sqlite3_errmsg(db_.get()));
  }
  batchFailed_ = false;
  // A failed write may already have ended the transaction on its own.
  if (sqlite3_get_autocommit(db_.get()) == 0) {
    ResetOnExit reset(rollback_.get());
    sqlite3_step(rollback_.get());
  }
}

}  // namespace engine
