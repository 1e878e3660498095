/*
 * Kills a child process that is writing to the SQLite preferences store, then checks what a
 * reopened store holds. The child reports to the parent after its writes, so the parent knows
 * which ones had finished before it kills. The file must then pass an integrity check and open
 * without an error line. Single saves must survive once reported, while a batch must survive whole
 * or not at all.
 */
#include <gtest/gtest.h>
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
using prefs_test::KilledChild;
using prefs_test::TempDir;

std::unique_ptr<SqlitePrefsStore> ReopenAfterCrash(const std::filesystem::path& dir) {
  EXPECT_EQ(IntegrityCheck(dir / "prefs.sqlite"), "ok");
  // Captures before opening, so that errors logged during recovery are seen. The store may come
  // back null, which the callers assert against.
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
          // The text is saved before the counter, so the counter never runs ahead of the islands.
          // A kill between the two leaves island n + 1 with the counter still at n, which is why
          // the check below looks for counter + 2.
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
      // The child goes on saving until the kill lands, so the reports still waiting are read
      // afterwards to bring the last one up to date.
      ASSERT_TRUE(child.Kill());
      while (const std::optional<int> report = child.NextReport()) last = *report;
    }

    std::unique_ptr<SqlitePrefsStore> store = ReopenAfterCrash(dir.Path());
    ASSERT_NE(store, nullptr);
    const int counter = store->GetInt("counter");
    EXPECT_GE(counter, last);
    // One more than reported is allowed, because the kill can land after the counter is saved and
    // before its report.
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
  // Values start at 1, so a kept island_0 cannot be mistaken for a missing key that reads as 0.
  for (int i = 0; i < 10; ++i) store.SetInt(IslandKey(i), i + 1);
}

const BatchKillCase kBatchKillCases[] = {
    {"InsideABatch",
     [](PrefsStore& store, const std::function<void(int)>& report) {
       PrefsStore::Batch batch = store.BeginBatch();
       WriteIslands(store);
       report(1);
       // Returning would end the batch through its destructor, so the child waits here for the
       // kill; the loop covers a pause cut short by a signal.
       for (;;) pause();
     },
     false},
    {"AfterAnInnerBatchEnded",
     [](PrefsStore& store, const std::function<void(int)>& report) {
       PrefsStore::Batch outer = store.BeginBatch();
       {
         // Ending the inner batch must not commit anything while the outer one is open.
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
       // The deletion belongs to the batch too, so the key saved before the child started must
       // come back.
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
    // Waiting for the report makes sure that the kill lands after the writes.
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

// GoogleTest takes only letters, digits and underscores in these names, so the case names have no
// spaces.
INSTANTIATE_TEST_SUITE_P(Cases, PrefsCrashInBatch, ::testing::ValuesIn(kBatchKillCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
