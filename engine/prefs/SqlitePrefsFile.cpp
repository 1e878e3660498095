#include "engine/prefs/SqlitePrefsFile.h"

#include <sqlite3.h>

#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.sqlite";

// SQLite keeps this text as written, so a file whose table reads differently was not made here.
// The checks hold our own writes to one typed value per key and ints within 32 bits; another
// program can still write past them, which each read catches for its own key.
constexpr std::string_view kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
    "int_value INTEGER CHECK (int_value BETWEEN -2147483648 AND 2147483647), text_value TEXT, "
    "CHECK ((int_value IS NULL) <> (text_value IS NULL))) WITHOUT ROWID";

// Another program looking into the file (a backup, the sqlite3 tool) may hold SQLite's lock for a
// moment; wait for it rather than fail. Another copy of the game never does: the folder is held.
constexpr int kBusyTimeoutMs = 1000;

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

}  // namespace

void SqlitePrefsFile::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close(db); }

SqlitePrefsFile::SqlitePrefsFile(DataDirectory directory, fs::path file, Database db)
    : directory_(std::move(directory)), file_(std::move(file)), db_(std::move(db)) {}

fs::path SqlitePrefsFile::FileIn(const fs::path& directory) { return directory / kFileName; }

std::optional<SqlitePrefsFile> SqlitePrefsFile::Open(const fs::path& directory,
                                                     DataDirectory::Outcome* outcome) {
  std::optional<DataDirectory> held = DataDirectory::Claim(directory, outcome);
  if (!held) return std::nullopt;
  held->RecoverInterruptedMoves(kFileName);
  held->RestrictToOwner(kFileName);
  fs::path file = held->Path() / kFileName;

  Connection connection = Connect(file);
  if (connection.damaged) {
    std::string problem;
    const std::optional<fs::path> aside = held->MoveAside(kFileName, "damaged", &problem);
    if (!aside) {
      Log::Error("Preferences file " + Quoted(file.string()) + " is damaged (" + connection.problem +
                 ") and could not be moved aside (" + problem + "); preferences will not be saved");
      return std::nullopt;
    }
    Log::Error("Preferences file " + Quoted(file.string()) + " is damaged (" + connection.problem +
               "); moved it to " + Quoted(aside->filename().string()) + " and started a fresh one");
    held->RestrictToOwner(kFileName);
    connection = Connect(file);
  }
  if (connection.db == nullptr) {
    Log::Error("Preferences will not be saved: cannot open " + Quoted(file.string()) + ": " +
               connection.problem);
    return std::nullopt;
  }
  return SqlitePrefsFile(std::move(*held), std::move(file), std::move(connection.db));
}

SqlitePrefsFile::Connection SqlitePrefsFile::Connect(const fs::path& file) {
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
  // it was found. The table's own checks are left out: a value that breaks them is one key's
  // problem, found when it is read, not a reason to set the whole store aside.
  QueryResult ignoreChecks = Query(raw, "PRAGMA ignore_check_constraints=ON");
  if (ignoreChecks.rc != SQLITE_OK) return reject(IsDamage(ignoreChecks.rc), ignoreChecks.error);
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
  // Our own writes always keep the table's checks; only the open check above does without them.
  QueryResult keepChecks = Query(raw, "PRAGMA ignore_check_constraints=OFF");
  if (keepChecks.rc != SQLITE_OK) return reject(IsDamage(keepChecks.rc), keepChecks.error);
  return connection;
}

std::optional<fs::path> SqlitePrefsFile::KeepCopyAside(std::string_view why) const {
  std::string problem;
  std::optional<fs::path> folder = directory_.NewAsideFolder(kFileName, why, &problem);
  if (folder) {
    const fs::path copy = *folder / kFileName;
    const std::string target = copy.string();
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db_.get(), "VACUUM INTO ?1", -1, &raw, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> vacuum(raw, &sqlite3_finalize);
    sqlite3_bind_text(raw, 1, target.c_str(), static_cast<int>(target.size()), SQLITE_TRANSIENT);
    if (raw != nullptr && sqlite3_step(raw) == SQLITE_DONE) {
      std::error_code ec;
      fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write, ec);
      return folder;
    }
    problem = sqlite3_errmsg(db_.get());
    std::error_code ec;
    fs::remove_all(*folder, ec);
  }
  Log::Error("Preferences: could not keep a copy of " + Quoted(file_.string()) + " aside: " + problem);
  return std::nullopt;
}

}  // namespace engine
