#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefsStore.h"

namespace {

namespace fs = std::filesystem;

constexpr rlim_t kFileSizeLimit = 256 * 1024;
constexpr int kMostPages = 200;  // far more than fit under the limit
constexpr int kSavesAfterTheFirstFailure = 5;

std::string PageKey(int i) { return "page_" + std::to_string(i); }
std::string PageText(int i) { return std::string(8 * 1024, static_cast<char>('a' + i % 26)); }

// What the child saw: how many pages it saved before the first save failed, and how many error
// lines all of its saves wrote.
struct ChildReport {
  int saved = -1;
  int errorLines = -1;
};

// Runs in a forked child, as the game would under `ulimit -f`: the app's own start-up, then saves
// until one fails, and a few more after it.
[[noreturn]] void SaveUnderALimit(const fs::path& dir, int reportFd) {
  app::SurviveFileSizeLimit();
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = kFileSizeLimit;
  setrlimit(RLIMIT_FSIZE, &limit);

  ChildReport report;
  {
    engine::Log::Capture log;
    std::unique_ptr<engine::SqlitePrefsStore> store = engine::SqlitePrefsStore::Open(dir);
    if (store == nullptr) _exit(2);
    int failedAt = -1;
    for (int i = 0; i < kMostPages && (failedAt < 0 || i < failedAt + kSavesAfterTheFirstFailure); ++i) {
      store->SetText(PageKey(i), PageText(i));
      if (failedAt < 0 && !store->HasKey(PageKey(i))) failedAt = i;
    }
    report.saved = failedAt;
    report.errorLines = static_cast<int>(log.Errors().size());
  }
  _exit(write(reportFd, &report, sizeof report) == sizeof report ? 0 : 3);
}

TEST(FileSizeLimit, ASaveBeyondTheLimitFailsInOneLineAndTheGameGoesOn) {
  const fs::path dir =
      fs::temp_directory_path() / ("tidepaw-fsize-" + std::to_string(std::random_device{}()));
  {
    std::unique_ptr<engine::SqlitePrefsStore> store = engine::SqlitePrefsStore::Open(dir);
    ASSERT_NE(store, nullptr);
    store->SetInt("energy", 40);
    store->SetText("bag", "wood:3");
  }

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    SaveUnderALimit(dir, fds[1]);
  }
  close(fds[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  ChildReport report;
  const ssize_t got = read(fds[0], &report, sizeof report);
  close(fds[0]);

  ASSERT_FALSE(WIFSIGNALED(status)) << "the child died of signal " << WTERMSIG(status);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  ASSERT_EQ(got, static_cast<ssize_t>(sizeof report));
  EXPECT_GT(report.saved, 0) << "no save fitted under the limit at all";
  EXPECT_EQ(report.errorLines, 1);

  {
    std::unique_ptr<engine::SqlitePrefsStore> store = engine::SqlitePrefsStore::Open(dir);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("energy"), 40);
    EXPECT_EQ(store->GetText("bag"), "wood:3");
    for (int i = 0; i < report.saved; ++i) EXPECT_EQ(store->GetText(PageKey(i)), PageText(i)) << i;
    EXPECT_FALSE(store->HasKey(PageKey(report.saved)));
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
