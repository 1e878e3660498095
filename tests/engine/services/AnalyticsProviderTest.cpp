#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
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
  std::string problem;
  std::thread::id thread;
};

// Runs the provider's check and waits a few seconds for its answer, noting the thread it came on;
// nothing when it did not come. The answer may still come later, so the promise is shared.
std::optional<CheckResult> CheckWithin(engine::AnalyticsProvider& provider) {
  auto answered = std::make_shared<std::promise<CheckResult>>();
  std::future<CheckResult> answer = answered->get_future();
  provider.CheckDependencies([answered](engine::DependencyCheck check) {
    answered->set_value({check.status, std::move(check.problem), std::this_thread::get_id()});
  });
  if (answer.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return std::nullopt;
  return answer.get();
}

CheckResult Check(engine::AnalyticsProvider& provider) {
  std::optional<CheckResult> result = CheckWithin(provider);
  if (!result) ADD_FAILURE() << "the check did not answer";
  return result.value_or(CheckResult{DependencyStatus::UnavailableOther, "no answer", {}});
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
  const CheckResult result = Check(log);
  EXPECT_EQ(result.status, DependencyStatus::UnavailableMissing);
  EXPECT_EQ(result.problem, "the event log '" + missing.string() + "' has no folder to be kept in");
  log.LogEvent("first_launch");
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// A named pipe nobody reads: opening it to write would wait for a reader for ever, and the game's
// start with it. Should the check wait all the same, the test opens the reading end to free it.
TEST_F(EventLog, ANamedPipeWithoutAReaderIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  engine::EventLogAnalytics log(file, clock, "0.1.0");
  std::optional<CheckResult> result = CheckWithin(log);
  if (!result) {
    const int reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::close(reader);
    FAIL() << "the check waited on the pipe";
  }
  EXPECT_EQ(result->status, DependencyStatus::UnavailableOther);
  EXPECT_EQ(result->problem, "the event log '" + file.string() + "' is a named pipe, not an ordinary file");
  log.LogEvent("first_launch");
}

struct NotAFileCase {
  const char* name;
  std::function<void(const std::filesystem::path& log, const std::filesystem::path& elsewhere)> make;
  const char* problem;  // how the check's answer ends
};

const NotAFileCase kNotAFile[] = {
    {"ALinkToAFile",
     [](const auto& log, const auto& elsewhere) {
       std::ofstream(elsewhere) << "someone else's\n";
       std::filesystem::create_symlink(elsewhere, log);
     },
     "is a link, not an ordinary file"},
    // Followed, the link would make the file it names.
    {"ALinkToNothing",
     [](const auto& log, const auto& elsewhere) { std::filesystem::create_symlink(elsewhere, log); },
     "is a link, not an ordinary file"},
    {"AFolder", [](const auto& log, const auto&) { std::filesystem::create_directory(log); },
     "is a folder, not an ordinary file"},
};

void PrintTo(const NotAFileCase& c, std::ostream* out) { *out << c.name; }

class NotAFile : public EventLog, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(NotAFile, IsRefusedWithoutTouchingWhatItNames) {
  const std::filesystem::path elsewhere = dir.Path() / "elsewhere.txt";
  GetParam().make(file, elsewhere);
  const bool existed = std::filesystem::exists(elsewhere);
  {
    engine::EventLogAnalytics log(file, clock, "0.1.0");
    const CheckResult result = Check(log);
    EXPECT_EQ(result.status, DependencyStatus::UnavailableOther);
    EXPECT_EQ(result.problem, "the event log '" + file.string() + "' " + GetParam().problem);
    log.LogEvent("first_launch");
  }
  EXPECT_EQ(std::filesystem::exists(elsewhere), existed);
  if (existed) {
    EXPECT_EQ(prefs_test::ReadFile(elsewhere), "someone else's\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, NotAFile, ::testing::ValuesIn(kNotAFile),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventLog, AFullLogMovesToTheOlderFileReplacingItAndStartsAnew) {
  const std::string full(engine::EventLogAnalytics::kMostBytes - 10, 'x');
  prefs_test::WriteFile(file, full + "\n");
  prefs_test::WriteFile(dir.Path() / "analytics.1.jsonl", "the oldest\n");
  engine::EventLogAnalytics log(file, clock, "0.1.0");
  ASSERT_EQ(log.OlderFile(), dir.Path() / "analytics.1.jsonl");
  ASSERT_EQ(Check(log).status, DependencyStatus::Available);

  log.LogEvent("first_launch");
  log.LogEvent("tutorial_step_0");

  EXPECT_EQ(prefs_test::ReadFile(log.OlderFile()), full + "\n");
  const std::vector<nlohmann::json> lines = Lines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "first_launch");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(EventLog, ALogFoundPastItsSizeMovesAsideAtTheFirstEvent) {
  prefs_test::WriteFile(file, std::string(engine::EventLogAnalytics::kMostBytes + 100, 'x') + "\n");
  engine::EventLogAnalytics log(file, clock, "0.1.0");
  ASSERT_EQ(Check(log).status, DependencyStatus::Available);
  log.LogEvent("first_launch");
  EXPECT_EQ(std::filesystem::file_size(log.OlderFile()), engine::EventLogAnalytics::kMostBytes + 101);
  EXPECT_EQ(Lines(file).size(), 1u);
}

TEST_F(EventLog, ALastLineWithoutItsNewlineIsEndedBeforeTheNextEvent) {
  prefs_test::WriteFile(file, "{\"event\": \"first_launch\"}\n{\"event\": \"cut sh");
  {
    engine::EventLogAnalytics log(file, clock, "0.1.0");
    ASSERT_EQ(Check(log).status, DependencyStatus::Available);
    log.LogEvent("tutorial_step_0");
    log.LogEvent("tutorial_step_1");
  }
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 4u) << prefs_test::ReadFile(file);
  EXPECT_EQ(lines[1], "{\"event\": \"cut sh");
  EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "tutorial_step_0");
  EXPECT_EQ(nlohmann::json::parse(lines[3])["event"], "tutorial_step_1");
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
  analytics.CheckDependencies([&](engine::DependencyCheck check) {
    answers.push_back(check.status);
    answeredOn = std::this_thread::get_id();
  });
  EXPECT_TRUE(answers.empty());
  analytics.Complete();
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
