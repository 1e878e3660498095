#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using prefs_test::KilledChild;
using prefs_test::ReadFile;
using prefs_test::TempDir;
using prefs_test::WriteFile;

bool Contains(const std::string& line, const std::string& part) {
  return line.find(part) != std::string::npos;
}

void ExpectRefusedAsInUse(const fs::path& dir) {
  Log::Capture log;
  // Starts at a value other than the expected one, so an Open that leaves it unwritten fails the
  // check below.
  DataDirectory::Outcome outcome = DataDirectory::Outcome::Held;
  EXPECT_EQ(SqlitePrefsStore::Open(dir, &outcome), nullptr);
  EXPECT_EQ(outcome, DataDirectory::Outcome::InUse);
  // The count is asserted because front() on an empty vector is undefined. A failed assertion
  // leaves only this helper, and the calling test carries on.
  ASSERT_EQ(log.Errors().size(), 1u) << ::testing::PrintToString(log.Errors());
  EXPECT_TRUE(Contains(log.Errors().front(), "'" + dir.string() + "'")) << log.Errors().front();
  EXPECT_TRUE(Contains(log.Errors().front(), "Another copy of the game is using")) << log.Errors().front();
}

TEST(PrefsDataDirectory, ASecondProcessCannotOpenAFolderInUse) {
  TempDir dir;
  {
    KilledChild first(dir.Path(), [](PrefsStore& store, const std::function<void(int)>& report) {
      store.SetInt("coins", 7);
      report(1);
    });
    ASSERT_TRUE(first.Started());
    // Waits until the child has opened the store and written, since it reports last. A child that
    // cannot open exits, which closes the pipe and gives no value instead of a hang.
    ASSERT_TRUE(first.NextReport().has_value()) << "the first copy did not open its store";
    ExpectRefusedAsInUse(dir.Path());
    // Kill also waits for the child to be reaped, so its hold on the folder is gone before the
    // next Open.
    ASSERT_TRUE(first.Kill());
  }
  // A killed holder lets go with its last breath: the folder is free again, its progress whole.
  std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(dir.Path());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("coins"), 7);
}

TEST(PrefsDataDirectory, ASecondOpenInTheSameProcessIsRefusedToo) {
  TempDir dir;
  std::unique_ptr<SqlitePrefsStore> first = SqlitePrefsStore::Open(dir.Path());
  ASSERT_NE(first, nullptr);
  ExpectRefusedAsInUse(dir.Path());
  first.reset();
  EXPECT_NE(SqlitePrefsStore::Open(dir.Path()), nullptr);
}

// A store whose newest progress ("coins" = 9) lies only in its log, as a kill leaves it.
struct LiveCopy {
  std::string file;
  std::string log;
};

LiveCopy CopyOfALiveStore() {
  TempDir live;
  std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(live.Path());
  EXPECT_NE(store, nullptr);
  store->SetInt("wood", 1);
  store->SetInt("coins", 9);
  // Both files are read while the store is still open, because SQLite normally folds the log into
  // the database and deletes it when the last connection closes.
  return {ReadFile(live.Path() / "prefs.sqlite"), ReadFile(live.Path() / "prefs.sqlite-wal")};
}

// Looks at direct children only and in no fixed order, so callers check the size before they use
// front().
std::vector<fs::path> FoldersNamed(const fs::path& dir, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_directory() && entry.path().filename().string().starts_with(prefix))
      found.push_back(entry.path());
  return found;
}

// An earlier version moved the database first: a kill after that left the log alone, and SQLite
// deletes a log it finds beside a new, empty database.
TEST(PrefsInterruptedMove, ALogLeftWithoutItsFileIsKeptAside) {
  TempDir dir;
  const LiveCopy copy = CopyOfALiveStore();
  // ReadFile gives an empty string for a missing file too, so an empty log would let the later
  // comparison pass without proving anything.
  ASSERT_FALSE(copy.log.empty());
  WriteFile(dir.Path() / "prefs.sqlite.damaged-20260101-000000", copy.file);
  WriteFile(dir.Path() / "prefs.sqlite-wal", copy.log);

  Log::Capture log;
  std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(dir.Path());
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(log.Errors().size(), 1u) << ::testing::PrintToString(log.Errors());
  const std::vector<fs::path> kept = FoldersNamed(dir.Path(), "prefs.sqlite.orphaned-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(Contains(log.Errors().front(), kept.front().filename().string())) << log.Errors().front();
  // Compared inside EXPECT_TRUE, so a mismatch prints the message and not the binary log.
  EXPECT_TRUE(ReadFile(kept.front() / "prefs.sqlite-wal") == copy.log) << "the kept log was changed";
  EXPECT_FALSE(store->HasKey("coins"));
  store.reset();

  // Put back beside the file it belongs to, the kept log still holds the newest progress.
  TempDir mended;
  WriteFile(mended.Path() / "prefs.sqlite", copy.file);
  // SQLite finds a log by its name, the database name plus "-wal", so the copy must carry that
  // name before the store opens.
  fs::copy_file(kept.front() / "prefs.sqlite-wal", mended.Path() / "prefs.sqlite-wal");
  store = SqlitePrefsStore::Open(mended.Path());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("coins"), 9);
}

// The move now takes the log first; a kill before the database followed leaves the database in
// place, still damaged, and the next start finishes the move into the same folder.
TEST(PrefsInterruptedMove, AMoveStoppedBeforeTheFileIsFinishedInItsFolder) {
  TempDir dir;
  const LiveCopy copy = CopyOfALiveStore();
  const fs::path folder = dir.Path() / "prefs.sqlite.damaged-20260101-000000";
  fs::create_directory(folder);
  WriteFile(folder / "prefs.sqlite-wal", copy.log);
  // The text stands where SQLite expects its header, and 30 + 4096 bytes make the file 4126 long:
  // not empty, yet not a database.
  const std::string damaged = "not a store, though it was one" + std::string(4096, 'x');
  WriteFile(dir.Path() / "prefs.sqlite", damaged);

  Log::Capture log;
  std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(dir.Path());
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(log.Errors().size(), 1u) << ::testing::PrintToString(log.Errors());
  EXPECT_TRUE(Contains(log.Errors().front(), "finished moving it to 'prefs.sqlite.damaged-20260101-000000'"))
      << log.Errors().front();
  EXPECT_TRUE(ReadFile(folder / "prefs.sqlite") == damaged);
  EXPECT_TRUE(ReadFile(folder / "prefs.sqlite-wal") == copy.log);
  // The prefix ends in a dot, so it matches "damaged-" and "orphaned-" folders alike, and a second
  // folder of either kind would raise the count.
  EXPECT_EQ(FoldersNamed(dir.Path(), "prefs.sqlite.").size(), 1u) << "the set was split over two folders";
  store->SetInt("coins", 1);
  EXPECT_EQ(store->GetInt("coins"), 1);
}

// Restores the umask the test found, however it ends.
class Umask {
 public:
  // umask() sets the new mask and returns the old one in a single call, so this both applies and
  // saves.
  explicit Umask(mode_t mask) : saved_(umask(mask)) {}
  ~Umask() { umask(saved_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t saved_;
};

// Keeps only the permission bits, so a regular file's 0100600 becomes 0600. A missing path gives
// 0, which fails a comparison with 0600 or 0700.
mode_t Mode(const fs::path& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

TEST(PrefsDataDirectory, FoldersAndFilesAreTheOwnersAloneWhateverTheUmask) {
  TempDir dir;
  const mode_t before = Mode(dir.Path());
  // With mask 0, a file created as 0666 stays 0666. Under 077 it would come out as 0600 and hide a
  // mode that was asked for too widely.
  Umask open(0);
  const fs::path data = dir.Path() / "share" / "tidepaw";
  std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(data);
  ASSERT_NE(store, nullptr);
  store->SetInt("coins", 1);
  ASSERT_TRUE(fs::exists(data / "prefs.sqlite-wal"));

  EXPECT_EQ(Mode(dir.Path()), before) << "a folder that was there already is the user's own";
  for (const fs::path& folder : {dir.Path() / "share", data}) EXPECT_EQ(Mode(folder), 0700u) << folder;
  // Checked while the store is open, since the "-wal" and "-shm" files normally go when it closes.
  for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm", "prefs.lock"})
    EXPECT_EQ(Mode(data / name), 0600u) << name;

  store.reset();
  WriteFile(data / "prefs.sqlite", "damaged");
  // Rewriting an existing file keeps its mode, so chmod is what loosens it. The fresh store must
  // not take over 0666.
  chmod((data / "prefs.sqlite").c_str(), 0666);
  Log::Capture log;
  store = SqlitePrefsStore::Open(data);
  ASSERT_NE(store, nullptr);
  const std::vector<fs::path> aside = FoldersNamed(data, "prefs.sqlite.damaged-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(Mode(aside.front()), 0700u);
  EXPECT_EQ(Mode(data / "prefs.sqlite"), 0600u) << "the fresh store";

  store.reset();
  // This time the contents are sound and only the mode is loose, so Open has to tighten a file it
  // keeps.
  chmod((data / "prefs.sqlite").c_str(), 0644);
  store = SqlitePrefsStore::Open(data);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(Mode(data / "prefs.sqlite"), 0600u) << "a store made under an earlier umask";
}

TEST(DataDirectoryDefault, FollowsAnAbsoluteXdgDataHomeElseHomeElseTheAccountsHome) {
  const passwd* account = getpwuid(getuid());
  ASSERT_NE(account, nullptr);
  const fs::path accountHome = account->pw_dir;
  struct Case {
    const char* xdgDataHome;
    const char* home;
    fs::path expected;
  };
  const Case cases[] = {
      {"/data", "/home/cat", "/data/game"},
      {"relative", "/home/cat", "/home/cat/.local/share/game"},  // the XDG rules say to ignore it
      {"", "/home/cat", "/home/cat/.local/share/game"},
      {nullptr, "/home/cat", "/home/cat/.local/share/game"},
      {nullptr, nullptr, accountHome / ".local/share/game"},  // never the working folder
      {nullptr, "", accountHome / ".local/share/game"},
      {"./here", "", accountHome / ".local/share/game"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataDirectory::DefaultPath("game", c.xdgDataHome, c.home), c.expected)
        << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
}  // namespace engine
