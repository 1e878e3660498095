#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/StoredEventLog.h"
#include "engine/services/WallClock.h"

namespace engine {
namespace {

// The stored text, and whether the storage takes writes; the log under test reads and writes it.
struct StoredLogFixture {
  std::optional<std::string> text;
  bool refuses = false;
  ManualClock clock;

  std::unique_ptr<StoredEventLog> Open(std::size_t maxEvents) {
    return std::make_unique<StoredEventLog>([this] { return text; },
                                            [this](std::string_view now) {
                                              if (refuses) return false;
                                              text = std::string(now);
                                              return true;
                                            },
                                            clock, "0.1.0", maxEvents);
  }
};

DependencyStatus Check(StoredEventLog& log) {
  std::promise<DependencyStatus> answer;
  std::future<DependencyStatus> answered = answer.get_future();
  log.CheckDependencies([&answer](DependencyCheck check) { answer.set_value(check.status); });
  EXPECT_EQ(answered.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  return answered.get();
}

TEST(StoredEventLogTest, EventsAreStoredAsTheFileLogsLinesAndOnlyTheLastOnesAreKept) {
  StoredLogFixture storage;
  auto log = storage.Open(3);
  ASSERT_EQ(Check(*log), DependencyStatus::Available);
  for (const char* name : {"first_launch", "tutorial_step_0", "tutorial_step_1", "island_open_1"})
    log->LogEvent(name);
  EXPECT_EQ(storage.text,
            "{\"event\": \"tutorial_step_0\", \"time\": \"2026-01-01T12:00:00Z\", \"version\": \"0.1.0\"}\n"
            "{\"event\": \"tutorial_step_1\", \"time\": \"2026-01-01T12:00:00Z\", \"version\": \"0.1.0\"}\n"
            "{\"event\": \"island_open_1\", \"time\": \"2026-01-01T12:00:00Z\", \"version\": \"0.1.0\"}\n");
}

TEST(StoredEventLogTest, AReopenedLogGoesOnAfterWhatWasStoredAndDropsALineCutShort) {
  StoredLogFixture storage;
  storage.text = "{\"event\": \"first_launch\"}\n{\"event\": \"tutori";
  auto log = storage.Open(100);
  ASSERT_EQ(Check(*log), DependencyStatus::Available);
  log->LogEvent("house_2");
  EXPECT_EQ(storage.text,
            "{\"event\": \"first_launch\"}\n"
            "{\"event\": \"house_2\", \"time\": \"2026-01-01T12:00:00Z\", \"version\": \"0.1.0\"}\n");
}

TEST(StoredEventLogTest, AStorageThatRefusesWritesFailsTheCheckOrReportsTheEvent) {
  StoredLogFixture storage;
  storage.refuses = true;
  EXPECT_EQ(Check(*storage.Open(10)), DependencyStatus::UnavailableOther);

  storage.refuses = false;
  auto log = storage.Open(10);
  ASSERT_EQ(Check(*log), DependencyStatus::Available);
  storage.refuses = true;
  Log::Capture capture;
  log->LogEvent("first_launch");
  EXPECT_EQ(capture.Errors(),
            std::vector<std::string>{"analytics: the event first_launch could not be stored"});
}

}  // namespace
}  // namespace engine
