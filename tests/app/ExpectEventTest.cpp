/*
 * Runs small `expect-event` scripts against a session on the real content and checks both the
 * result, 0 or 1, and the exact text of the report. Events are logged through the session's own
 * Analytics instance, so the session must be up first. Every script gets a fresh runner, which
 * searches from the first event again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/services/AnalyticsProvider.h"
#include "game/analytics/Analytics.h"

namespace {

// The real content, whose analytics report through the platform's recording provider.
class ExpectEvent : public ::testing::Test {
 protected:
  ExpectEvent() : session_(TIDEPAW_CONTENT_DIR, store_, platform_, 1) {}

  void SetUp() override {
    ASSERT_TRUE(session_.Ok());
    ASSERT_NE(game::Analytics::Instance, nullptr);
  }

  // Clears the report first, so a test compares the text of its latest script alone.
  int Play(const std::string& script) {
    app::ScriptRunner runner(session_, [](const std::filesystem::path&) { return true; });
    std::istringstream in(script);
    report_.str("");
    return runner.Run(in, "t.play", report_);
  }

  // The store and platform come before the session, which is built from them and destroyed ahead
  // of them.
  engine::MemoryPrefsStore store_;
  engine::Platform platform_;
  app::GameSession session_;
  std::ostringstream report_;
};

TEST_F(ExpectEvent, FindsEventsInTheOrderTheyWereReported) {
  for (const char* name : {"first_launch", "tutorial_step_0", "island_open_1"})
    game::Analytics::Instance->LogEvent(name);
  EXPECT_EQ(Play("expect-event first_launch\nexpect-event island_open_1\n"), 0) << report_.str();
  // island_open_1 was the last one matched: what came before it is behind the play now.
  EXPECT_EQ(Play("expect-event island_open_1\nexpect-event tutorial_step_0\n"), 1);
  EXPECT_EQ(report_.str(),
            "t.play:2: expect-event tutorial_step_0: not reported; reported since the last expected event: "
            "nothing\n");
}

TEST_F(ExpectEvent, AMissingEventFailsListingWhatWasReportedInstead) {
  game::Analytics::Instance->LogEvent("first_launch");
  game::Analytics::Instance->LogEvent("tutorial_step_0");
  EXPECT_EQ(Play("expect-event house_level_1\n"), 1);
  // One more first_launch than the test logged: starting the session reports one itself.
  EXPECT_EQ(report_.str(),
            "t.play:1: expect-event house_level_1: not reported; reported since the last expected event: "
            "first_launch, first_launch, tutorial_step_0\n");
  EXPECT_EQ(Play("expect-event\n"), 1);
  EXPECT_EQ(report_.str(), "t.play:1: expect-event needs NAME\n");
}

TEST_F(ExpectEvent, WaitsForAnEventHeldUntilTheProvidersCheckAnswers) {
  // Must be set before Restart, so that the restarted session's provider check is the one held
  // back.
  platform_.NullAnalytics().deferred = true;
  session_.Restart();
  ASSERT_TRUE(session_.Ok());
  game::Analytics::Instance->LogEvent("first_launch");
  EXPECT_EQ(game::Analytics::Instance->Waiting(), 1u);
  platform_.NullAnalytics().Complete();
  EXPECT_EQ(Play("expect-event first_launch\n"), 0) << report_.str();
}

}  // namespace
