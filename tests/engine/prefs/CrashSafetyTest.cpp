#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using prefs_test::IntegrityCheck;
using prefs_test::TempDir;

// A forked process that works on the store and reports numbers back through a pipe, then is
// killed with SIGKILL wherever it happens to be: no destructor, no flush, no close runs.
class KilledChild {
 public:
  // `work` runs in the child with the store it opened and a way to report; if it returns, the
  // child waits to be killed so that the kill always lands on a live process.
  KilledChild(const std::filesystem::path& dir,
              const std::function<void(PrefsStore&, const std::function<void(int)>&)>& work) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(dir);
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

std::unique_ptr<SqlitePrefsStore> ReopenAfterCrash(const std::filesystem::path& dir) {
  EXPECT_EQ(IntegrityCheck(dir / "prefs.sqlite"), "ok");
  Log::Capture log;
  std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(dir);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
  return store;
}

std::string IslandKey(int i) { return "island_" + std::to_string(i); }

// Each round kills a writer after a different number of saves and the next round carries on
// from what survived, so recovery of an interrupted log is itself tested again.
TEST(PrefsCrashSafety, AKilledWriterKeepsEveryReportedSave) {
  TempDir dir;
  const int reportsBeforeKill[] = {1, 5, 17, 40, 3};
  for (int seen : reportsBeforeKill) {
    int last = 0;
    {
      KilledChild child(dir.Path(), [](PrefsStore& store, const std::function<void(int)>& report) {
        for (int i = store.GetInt("counter") + 1;; ++i) {
          store.SetText(IslandKey(i), std::to_string(i));
          store.SetInt("counter", i);
          report(i);
        }
      });
      ASSERT_TRUE(child.Started());
      for (int n = 0; n < seen; ++n) {
        const std::optional<int> report = child.NextReport();
        ASSERT_TRUE(report.has_value()) << "the writer stopped before saving";
        last = *report;
      }
      ASSERT_TRUE(child.Kill());
      while (const std::optional<int> report = child.NextReport()) last = *report;
    }

    std::unique_ptr<SqlitePrefsStore> store = ReopenAfterCrash(dir.Path());
    ASSERT_NE(store, nullptr);
    const int counter = store->GetInt("counter");
    EXPECT_GE(counter, last);
    EXPECT_LE(counter, last + 1) << "a save the writer never made";
    for (int i = 1; i <= counter; ++i) ASSERT_EQ(store->GetText(IslandKey(i)), std::to_string(i)) << i;
    EXPECT_FALSE(store->HasKey(IslandKey(counter + 2)));
  }
}

struct BatchKillCase {
  const char* name;
  // Writes island_0..island_9 in the child, in some shape of batch.
  void (*write)(PrefsStore& store, const std::function<void(int)>& report);
  bool keptWhole;  // whether the islands must all survive, or none of them
};

void WriteIslands(PrefsStore& store) {
  for (int i = 0; i < 10; ++i) store.SetInt(IslandKey(i), i + 1);
}

const BatchKillCase kBatchKillCases[] = {
    {"InsideABatch",
     [](PrefsStore& store, const std::function<void(int)>& report) {
       PrefsStore::Batch batch = store.BeginBatch();
       WriteIslands(store);
       report(1);
       for (;;) pause();
     },
     false},
    {"AfterAnInnerBatchEnded",
     [](PrefsStore& store, const std::function<void(int)>& report) {
       PrefsStore::Batch outer = store.BeginBatch();
       {
         PrefsStore::Batch inner = store.BeginBatch();
         WriteIslands(store);
       }
       report(1);
       for (;;) pause();
     },
     false},
    {"InsideABatchThatDeletesAll",
     [](PrefsStore& store, const std::function<void(int)>& report) {
       PrefsStore::Batch batch = store.BeginBatch();
       store.DeleteAll();
       WriteIslands(store);
       report(1);
       for (;;) pause();
     },
     false},
    {"AfterTheBatchEnded",
     [](PrefsStore& store, const std::function<void(int)>& report) {
       {
         PrefsStore::Batch batch = store.BeginBatch();
         WriteIslands(store);
       }
       report(1);
     },
     true},
};

void PrintTo(const BatchKillCase& kill, std::ostream* out) { *out << kill.name; }

class PrefsCrashInBatch : public ::testing::TestWithParam<BatchKillCase> {};

TEST_P(PrefsCrashInBatch, KeepsTheBatchWholeOrNotAtAll) {
  TempDir dir;
  {
    std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(dir.Path());
    ASSERT_NE(store, nullptr);
    store->SetInt("before", 1);
  }
  {
    KilledChild child(dir.Path(), GetParam().write);
    ASSERT_TRUE(child.Started());
    ASSERT_TRUE(child.NextReport().has_value()) << "the child stopped before writing its batch";
    ASSERT_TRUE(child.Kill());
  }

  std::unique_ptr<SqlitePrefsStore> store = ReopenAfterCrash(dir.Path());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("before"), 1);
  for (int i = 0; i < 10; ++i) {
    if (GetParam().keptWhole) {
      EXPECT_EQ(store->GetInt(IslandKey(i)), i + 1) << i;
    } else {
      EXPECT_FALSE(store->HasKey(IslandKey(i))) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsCrashInBatch, ::testing::ValuesIn(kBatchKillCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
