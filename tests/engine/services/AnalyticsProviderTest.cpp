/*
 * Checks the analytics providers: one that appends events to a JSON Lines file and one that keeps
 * them in memory for tests. A provider is first asked whether it can work, and its answer arrives
 * through a callback on a worker thread, so the helper here blocks until that answer is in. The
 * file tests then log events and read the file back line by line.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PrefsTestSupport.h"
#include "engine/services/AnalyticsProvider.h"
#include "engine/services/EventLogAnalytics.h"
#include "engine/services/WallClock.h"

namespace {

using engine::DependencyStatus;

struct CheckResult {
  DependencyStatus status;
  std::thread::id thread;
};

// Runs the provider's check and waits for its answer, noting the thread it came on.
CheckResult Check(engine::AnalyticsProvider& provider) {
  // The callback holds a reference to this local, which stays alive because get() blocks until the
  // answer is set. A provider that never answers would hang the test here.
  std::promise<CheckResult> answered;
  provider.CheckDependencies([&answered](DependencyStatus status) {
    answered.set_value({status, std::this_thread::get_id()});
  });
  return answered.get_future().get();
}

std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  // A file that can't be opened gives an empty list, while a line that isn't whole JSON makes
  // parse throw and fails the test.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

class EventLog : public ::testing::Test {
 protected:
  prefs_test::TempDir dir;
  engine::ManualClock clock;
  // Built from dir, so it has to be declared after it.
  std::filesystem::path file = dir.Path() / "analytics.jsonl";
};

TEST_F(EventLog, TheCheckOpensTheLogOnAWorkerThreadAndEachEventIsOneJsonLine) {
  // Single-digit hour, minute and second show that the written time is padded: 7, 5, 9 becomes
  // 07:05:09.
  ASSERT_TRUE(clock.Set({2026, 12, 25, 7, 5, 9}));
  {
    engine::EventLogAnalytics log(file, clock, "0.1.0");
    const CheckResult result = Check(log);
    EXPECT_EQ(result.status, DependencyStatus::Available);
    EXPECT_NE(result.thread, std::this_thread::get_id());
    log.LogEvent("first_launch");
    // The line break must be escaped in the file, or this one event would spread over two lines
    // and neither would parse.
    log.LogEvent("say \"meow\"\n");
    // Written the moment it was reported, not when the provider goes.
    ASSERT_EQ(Lines(file).size(), 2u);
  }
  // Read again after the provider is destroyed: closing must neither add lines nor lose them.
  const std::vector<nlohmann::json> lines = Lines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(
      lines[0],
      (nlohmann::json{{"event", "first_launch"}, {"time", "2026-12-25T07:05:09Z"}, {"version", "0.1.0"}}));
  EXPECT_EQ(lines[1]["event"], "say \"meow\"\n");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions, which are read and write for the
  // owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0600u) << "the log is the player's alone, like the save";
}

TEST_F(EventLog, ALaterRunAppendsToTheSameLog) {
  // A new provider is made on each pass, so the second one opens a file that already has a line
  // and must not truncate it.
  for (const char* name : {"first_launch", "tutorial_step_0"}) {
    engine::EventLogAnalytics log(file, clock, "0.1.0");
    ASSERT_EQ(Check(log).status, DependencyStatus::Available);
    log.LogEvent(name);
  }
  const std::vector<nlohmann::json> lines = Lines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "first_launch");
  EXPECT_EQ(lines[1]["event"], "tutorial_step_0");
}

TEST_F(EventLog, AFolderThatIsNotThereFailsTheCheckAndWritesNothing) {
  const std::filesystem::path missing = dir.Path() / "gone" / "analytics.jsonl";
  engine::EventLogAnalytics log(missing, clock, "0.1.0");
  EXPECT_EQ(Check(log).status, DependencyStatus::UnavailableMissing);
  // Logging after a failed check must be harmless and must not create the folder or the file.
  log.LogEvent("first_launch");
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(AnalyticsJournal, KeepsTheLatestEventsAndCountsTheForgottenOnes) {
  engine::RecordingAnalytics analytics;
  // Three more than the journal holds, so e0, e1 and e2 fall out and e3 becomes the oldest one
  // kept.
  const std::size_t total = engine::AnalyticsProvider::kKeptEvents + 3;
  for (std::size_t i = 0; i < total; ++i) analytics.LogEvent("e" + std::to_string(i));
  EXPECT_EQ(analytics.Logged().size(), engine::AnalyticsProvider::kKeptEvents);
  EXPECT_EQ(analytics.Forgotten(), 3u);
  EXPECT_EQ(analytics.Logged().front(), "e3");
  EXPECT_EQ(analytics.Logged().back(), "e" + std::to_string(total - 1));
}

TEST(RecordingAnalytics, ADeferredCheckAnswersOnAWorkerThreadWhenCompleted) {
  engine::RecordingAnalytics analytics;
  analytics.deferred = true;
  analytics.status = DependencyStatus::UnavailableOther;
  std::vector<DependencyStatus> answers;
  std::thread::id answeredOn;
  analytics.CheckDependencies([&](DependencyStatus status) {
    answers.push_back(status);
    answeredOn = std::this_thread::get_id();
  });
  EXPECT_TRUE(answers.empty());
  analytics.Complete();
  // The second call has no check left to answer, so the callback still runs only once. The answers
  // are read without a lock, which relies on Complete returning after the worker has delivered.
  analytics.Complete();
  EXPECT_EQ(answers, std::vector<DependencyStatus>{DependencyStatus::UnavailableOther});
  EXPECT_NE(answeredOn, std::this_thread::get_id());
}

TEST(JsonQuoted, EscapesQuotesBackslashesAndControlCharacters) {
  EXPECT_EQ(engine::JsonQuoted("a\"b\\c\td\x01"), "\"a\\\"b\\\\c\\u0009d\\u0001\"");
  // Bytes of UTF-8 letters pass through unescaped.
  EXPECT_EQ(engine::JsonQuoted("Русский"), "\"Русский\"");
}

}  // namespace
