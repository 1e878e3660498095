#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using prefs_test::IntegrityCheck;
using prefs_test::ReadFile;
using prefs_test::TempDir;
using prefs_test::WriteFile;

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMiB = 1024 * kKiB;
constexpr std::size_t kPage = 4 * kKiB;  // SQLite's default page size

// The same seed gives the same bytes on every run, and different seeds keep the files
// distinguishable.
std::string Garbage(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

void RunSqlExpectingNoError(const fs::path& file, const char* sql) {
  EXPECT_EQ(prefs_test::RunSql(file, sql), "");
}

// A real store, closed cleanly, holding enough keys to span many pages.
void FillStore(const fs::path& dir) {
  std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(dir);
  ASSERT_NE(store, nullptr);
  // One batch makes the 2000 saves a single transaction. It is declared after the store and so
  // ends first, committing before the store closes. The values alone take 80,000 bytes, about 20
  // pages, so the pages garbled later lie within the file.
  PrefsStore::Batch batch = store->BeginBatch();
  for (int i = 0; i < 2000; ++i)
    store->SetText("island_" + std::to_string(i), std::string(40, static_cast<char>('a' + i % 26)));
}

void Garble(const fs::path& file, std::size_t offset, std::size_t size) {
  std::string bytes = ReadFile(file);
  // Guards the replacement below, which would throw if the offset lay past the end. As many bytes
  // go in as come out, so the file keeps its length.
  ASSERT_GT(bytes.size(), offset + size);
  bytes.replace(offset, size, Garbage(size, 4));
  WriteFile(file, bytes);
}

// The folders damaged stores were moved into, each holding one store's files.
std::vector<fs::path> DamagedCopies(const fs::path& dir) {
  // The optional number at the end matches a second folder whose digits are otherwise the same.
  static const std::regex kName(R"(prefs\.sqlite\.damaged-\d{8}-\d{6}(-\d+)?)");
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_directory() && std::regex_match(entry.path().filename().string(), kName))
      found.push_back(entry.path());
  // Directory iteration has no set order, so the result is sorted.
  std::sort(found.begin(), found.end());
  return found;
}

struct DamageCase {
  const char* name;
  void (*damage)(const fs::path& dir);
  bool withJournalFiles;  // whether a -wal and a -shm file lie beside it, to move with it
};

const DamageCase kDamageCases[] = {
    {"GarbageWithJournalFiles",
     [](const fs::path& dir) {
       WriteFile(dir / "prefs.sqlite", Garbage(8192, 1));
       WriteFile(dir / "prefs.sqlite-wal", Garbage(4096, 2));
       WriteFile(dir / "prefs.sqlite-shm", Garbage(32768, 3));
     },
     true},
    {"ShortGarbage", [](const fs::path& dir) { WriteFile(dir / "prefs.sqlite", "not a store"); }, {}},
    {"OverwrittenPages",
     [](const fs::path& dir) {
       FillStore(dir);
       Garble(dir / "prefs.sqlite", kPage, 2 * kPage);
     },
     false},
    // A copy taken while the game ran, so recent writes are still only in the log.
    {"OverwrittenPagesWithALog",
     [](const fs::path& dir) {
       TempDir live;
       FillStore(live.Path());
       std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(live.Path());
       ASSERT_NE(store, nullptr);
       store->SetInt("coins", 9);
       fs::copy_file(live.Path() / "prefs.sqlite", dir / "prefs.sqlite");
       fs::copy_file(live.Path() / "prefs.sqlite-wal", dir / "prefs.sqlite-wal");
       Garble(dir / "prefs.sqlite", 5 * kPage, 2 * kPage);
     },
     true},
    {"ForeignDatabase",
     [](const fs::path& dir) {
       RunSqlExpectingNoError(
           dir / "prefs.sqlite",
           "CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)");
     },
     false},
    {"OtherPrefsLayout",
     [](const fs::path& dir) {
       RunSqlExpectingNoError(
           dir / "prefs.sqlite",
           "CREATE TABLE prefs (key TEXT PRIMARY KEY, value BLOB); INSERT INTO prefs VALUES ('coins', 5)");
     },
     false},
};

void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }

class SqlitePrefsDamage : public ::testing::TestWithParam<DamageCase> {
 protected:
  TempDir dir_;
};

TEST_P(SqlitePrefsDamage, MovesTheFileAsideWholeAndStartsFresh) {
  const DamageCase& damage = GetParam();
  damage.damage(dir_.Path());
  const fs::path file = dir_.Path() / "prefs.sqlite";
  // Read before opening, because opening moves the files away. The log's bytes are compared only
  // for the cases that have one.
  const std::string original = ReadFile(file);
  const std::string originalLog = ReadFile(file.string() + "-wal");

  Log::Capture log;
  std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(dir_.Path());
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(log.Errors().size(), 1u) << ::testing::PrintToString(log.Errors());
  EXPECT_NE(log.Errors().front().find("'" + file.string() + "'"), std::string::npos) << log.Errors().front();
  EXPECT_NE(log.Errors().front().find("damaged"), std::string::npos) << log.Errors().front();

  const std::vector<fs::path> copies = DamagedCopies(dir_.Path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_NE(log.Errors().front().find(copies.front().filename().string()), std::string::npos);
  // Comparing inside EXPECT_TRUE keeps a failure from printing the raw bytes of both files.
  EXPECT_TRUE(ReadFile(copies.front() / "prefs.sqlite") == original) << "the damaged file was changed";
  if (damage.withJournalFiles) {
    EXPECT_TRUE(ReadFile(copies.front() / "prefs.sqlite-wal") == originalLog)
        << "the log was not kept with it";
    // The -shm file only indexes the log, and SQLite rebuilds it on sight: it must move, not stay.
    EXPECT_TRUE(fs::exists(copies.front() / "prefs.sqlite-shm"));
  }

  EXPECT_FALSE(store->HasKey("coins"));
  store->SetInt("coins", 3);
  // Closes the store, after which no log may remain, and lets the next open read from disk what
  // was saved.
  store.reset();
  EXPECT_FALSE(fs::exists(file.string() + "-wal")) << "a log was left beside the fresh store";
  log.Clear();
  store = SqlitePrefsStore::Open(dir_.Path());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("coins"), 3);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
  // Opening the sound new store must not set anything aside again.
  EXPECT_EQ(DamagedCopies(dir_.Path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SqlitePrefsDamage, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePrefsDamageAgain, ASecondDamageKeepsTheFirstCopy) {
  TempDir dir;
  Log::Capture log;
  for (unsigned round = 0; round < 2; ++round) {
    // The round is the seed, so the two damaged files differ and an overwritten copy would show.
    // The second round writes over the fresh store left by the first.
    WriteFile(dir.Path() / "prefs.sqlite", Garbage(4096, round));
    // The returned store is a temporary that closes at the end of the statement, before the next
    // round overwrites its file.
    ASSERT_NE(SqlitePrefsStore::Open(dir.Path()), nullptr);
  }
  EXPECT_EQ(log.Errors().size(), 2u);
  const std::vector<fs::path> copies = DamagedCopies(dir.Path());
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_TRUE(ReadFile(copies[0] / "prefs.sqlite") != ReadFile(copies[1] / "prefs.sqlite"))
      << "one damaged copy overwrote the other";
}

struct OpenFailureCase {
  const char* name;
  // Prepares the temp dir and returns the directory to open the store in.
  fs::path (*prepare)(const fs::path& dir);
  fs::path (*named)(const fs::path& dir);  // what the error line must name
};

const OpenFailureCase kOpenFailureCases[] = {
    {"DirectoryUnderAFile",
     [](const fs::path& dir) {
       WriteFile(dir / "file", "x");
       return dir / "file" / "saves";
     },
     [](const fs::path& dir) { return dir / "file" / "saves"; }},
    {"DirectoryIsAFile",
     [](const fs::path& dir) {
       WriteFile(dir / "file", "x");
       return dir / "file";
     },
     [](const fs::path& dir) { return dir / "file"; }},
    {"StoreFileIsADirectory",
     [](const fs::path& dir) {
       // A directory in the store's place cannot be opened as a file, and it must stay where it
       // is.
       fs::create_directory(dir / "prefs.sqlite");
       return dir;
     },
     [](const fs::path& dir) { return dir / "prefs.sqlite"; }},
};

void PrintTo(const OpenFailureCase& failure, std::ostream* out) { *out << failure.name; }

class SqlitePrefsOpenFailure : public ::testing::TestWithParam<OpenFailureCase> {};

TEST_P(SqlitePrefsOpenFailure, ReportsOneLineAndGivesNoStore) {
  TempDir dir;
  const fs::path directory = GetParam().prepare(dir.Path());
  Log::Capture log;
  EXPECT_EQ(SqlitePrefsStore::Open(directory), nullptr);
  ASSERT_EQ(log.Errors().size(), 1u) << ::testing::PrintToString(log.Errors());
  const std::string named = "'" + GetParam().named(dir.Path()).string() + "'";
  EXPECT_NE(log.Errors().front().find(named), std::string::npos) << log.Errors().front();
  // A path that cannot be opened is not damage, so nothing may be moved aside.
  EXPECT_TRUE(DamagedCopies(dir.Path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SqlitePrefsOpenFailure, ::testing::ValuesIn(kOpenFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Makes every file write beyond the given size fail, as a full disk would, while it lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error instead, so this must come before the limit is lowered.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit changes: an unprivileged process may raise that again up to the hard
    // limit, but could not restore a lowered hard limit.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit is restored before the handler, so there is no moment when an oversized write
    // could end the process.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  // A copy would restore the saved limit and handler a second time, perhaps while another limit is
  // in force.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

// Room for the small saves of these tests, but not for the large values of 512 KiB and more.
constexpr rlim_t kRoomLeft = 128 * kKiB;

class SqlitePrefsWriteFailure : public ::testing::Test {
 protected:
  // A fatal failure here skips the test body, which uses the store without checking it.
  void SetUp() override { ASSERT_NE(store_, nullptr); }

  // The store must come back to full use once there is room again, and keep its file sound.
  void ExpectRecovered() {
    log_.Clear();
    store_->SetInt("after", 1);
    // Closes the old store first; assigning directly would open the second while the first was
    // still open.
    store_.reset();
    store_ = SqlitePrefsStore::Open(dir_.Path());
    ASSERT_NE(store_, nullptr);
    EXPECT_EQ(store_->GetInt("after"), 1);
    EXPECT_EQ(log_.Errors(), std::vector<std::string>{});
    EXPECT_EQ(IntegrityCheck(store_->File()), "ok");
  }

  // The order matters: the folder is needed to open the store, and the log must be capturing by
  // then. Destruction runs the other way, so the store closes first.
  TempDir dir_;
  Log::Capture log_;
  std::unique_ptr<SqlitePrefsStore> store_ = SqlitePrefsStore::Open(dir_.Path());
};

TEST_F(SqlitePrefsWriteFailure, AFailedWriteReportsTheKeyAndKeepsTheOldValue) {
  store_->SetText("journal", "old");
  {
    FileSizeLimit full(kRoomLeft);
    store_->SetText("journal", std::string(2 * kMiB, 'z'));
  }
  ASSERT_EQ(log_.Errors().size(), 1u) << ::testing::PrintToString(log_.Errors());
  const std::string line = log_.Errors().front();
  EXPECT_NE(line.find("'journal'"), std::string::npos) << line;
  // SQLite words a failed write in either way, depending on the error the system gives.
  EXPECT_TRUE(line.find("disk I/O error") != std::string::npos ||
              line.find("disk is full") != std::string::npos)
      << line;
  EXPECT_EQ(store_->GetText("journal"), "old");
  ExpectRecovered();
  EXPECT_EQ(store_->GetText("journal"), "old");
}

// A full disk fails every save that follows; one line tells the player, and the next save that
// works says so, so that a later failure is worth a line again.
TEST_F(SqlitePrefsWriteFailure, FailuresInARowAreReportedOnce) {
  store_->SetText("journal", "old");
  auto fill = [&](const char* key) {
    // The limit is declared before the batch and so outlives it: the batch's commit still runs
    // without room. Together with the three single saves, that makes four failures for one line.
    FileSizeLimit full(kRoomLeft);
    for (int i = 0; i < 3; ++i) store_->SetText(key, std::string(2 * kMiB, static_cast<char>('a' + i)));
    PrefsStore::Batch batch = store_->BeginBatch();
    store_->SetText(key, std::string(2 * kMiB, 'z'));
  };
  fill("journal");
  ASSERT_EQ(log_.Errors().size(), 1u) << ::testing::PrintToString(log_.Errors());
  EXPECT_NE(log_.Errors().front().find("'journal'"), std::string::npos) << log_.Errors().front();

  // This success ends the run of failures. The message about it is no error line, so the count
  // rises only to 2 after the next fill.
  store_->SetInt("coins", 1);
  EXPECT_TRUE(log_.Contains("saving works again"));
  fill("diary");
  ASSERT_EQ(log_.Errors().size(), 2u) << ::testing::PrintToString(log_.Errors());
  EXPECT_NE(log_.Errors().back().find("'diary'"), std::string::npos) << log_.Errors().back();
  EXPECT_EQ(store_->GetText("journal"), "old");
  EXPECT_EQ(store_->GetInt("coins"), 1);
  ExpectRecovered();
}

struct BatchFailureCase {
  const char* name;
  std::size_t journalBytes;
  // A failure at the commit names the batch's first key, although the large value is the cause; a
  // failure inside the batch names the key being written.
  const char* named;  // what the one error line must name
};

void PrintTo(const BatchFailureCase& failure, std::ostream* out) { *out << failure.name; }

const BatchFailureCase kBatchFailureCases[] = {
    // Small enough to wait in SQLite's page cache, so nothing fails before the commit.
    {"AtTheCommit", 512 * kKiB, "'wood'"},
    // Larger than the page cache, so SQLite must write it out while the batch is still open.
    {"AtAWriteInside", 8 * kMiB, "'journal'"},
};

// Takes the parameter interface alone, because TestWithParam would bring in a second Test base.
class SqlitePrefsBatchFailure : public SqlitePrefsWriteFailure,
                                public ::testing::WithParamInterface<BatchFailureCase> {};

TEST_P(SqlitePrefsBatchFailure, DropsTheBatchWhole) {
  store_->SetInt("wood", 1);
  {
    FileSizeLimit full(kRoomLeft);
    PrefsStore::Batch batch = store_->BeginBatch();
    store_->SetInt("wood", 2);
    store_->SetText("journal", std::string(GetParam().journalBytes, 'z'));
    // In the case that fails inside the batch, this save comes after the failure. It must be
    // dropped with the rest, not stored on its own.
    store_->SetInt("rope", 3);
  }
  ASSERT_EQ(log_.Errors().size(), 1u) << ::testing::PrintToString(log_.Errors());
  EXPECT_NE(log_.Errors().front().find(GetParam().named), std::string::npos) << log_.Errors().front();
  EXPECT_EQ(store_->GetInt("wood"), 1);
  EXPECT_FALSE(store_->HasKey("journal"));
  EXPECT_FALSE(store_->HasKey("rope"));
  ExpectRecovered();
  // Asked again after the reopening in ExpectRecovered, so the answer now comes from the file.
  EXPECT_EQ(store_->GetInt("wood"), 1);
  EXPECT_FALSE(store_->HasKey("rope"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SqlitePrefsBatchFailure, ::testing::ValuesIn(kBatchFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
