#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/FrameLoop.h"
#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace {

// The real content on an in-memory store, played by a runner whose screenshots succeed or fail
// as the test says.
class ScriptFixture : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so store_ and platform_ exist before
  // session_ takes them. TextsLoaded runs while the arguments are evaluated, which puts the locale
  // texts in place before the session is constructed.
  ScriptFixture() : session_(TIDEPAW_CONTENT_DIR, store_, TextsLoaded(platform_), 1) {}

  // A failed ASSERT here makes GoogleTest skip the test body, so no script is played on a broken
  // session.
  void SetUp() override { ASSERT_TRUE(session_.Ok()); }

  // Hands back the platform it was given, so that loading can happen inside the initialiser list.
  // An empty result from Load means that nothing went wrong.
  static engine::Platform& TextsLoaded(engine::Platform& platform) {
    EXPECT_TRUE(
        platform.texts.Load(std::filesystem::path(TIDEPAW_CONTENT_DIR) / "locale", {"en", "ru"}).empty());
    return platform;
  }

  // Answers the exit code; what the runner reported is in report_.
  int Play(const std::string& script) {
    // The flag is read at the moment a screenshot is asked for, and the path is ignored, so no
    // image is written to disk.
    app::ScriptRunner runner(session_, [this](const std::filesystem::path&) { return screenshotsWork_; });
    std::istringstream in(script);
    report_.str("");
    return runner.Run(in, "t.play", report_);
  }

  // session_ must stay below the store and the platform it is built from; destruction runs in
  // reverse and ends the session first.
  engine::MemoryPrefsStore store_;
  engine::Platform platform_;
  app::GameSession session_;
  bool screenshotsWork_ = true;
  std::ostringstream report_;
};

TEST_F(ScriptFixture, EveryBadLineFailsNamingItsLineAndWhatIsWrong) {
  struct Case {
    std::string script;
    std::string report;
  };
  const Case cases[] = {
      {"wait nan\n", "t.play:1: wait nan: \"nan\" is not a number of seconds from 0 to 3600\n"},
      {"wait inf\n", "t.play:1: wait inf: \"inf\" is not a number of seconds from 0 to 3600\n"},
      {"wait 1e30\n", "t.play:1: wait 1e30: \"1e30\" is not a number of seconds from 0 to 3600\n"},
      {"wait -0.5\n", "t.play:1: wait -0.5: \"-0.5\" is not a number of seconds from 0 to 3600\n"},
      {"wait 2s\n", "t.play:1: wait 2s: \"2s\" is not a number of seconds from 0 to 3600\n"},
      {"frames 1.5\n", "t.play:1: frames 1.5: \"1.5\" is not a number of frames from 0 to 216000\n"},
      {"tap-at 0 nan\n", "t.play:1: tap-at 0 nan: \"nan\" is not a coordinate from -10000 to 10000\n"},
      {"expect-near Cat 1e9 0\n",
       "t.play:1: expect-near Cat 1e9 0: \"1e9\" is not a coordinate from -10000 to 10000\n"},
      {"wait-for-count Wood 3 nan\n",
       "t.play:1: wait-for-count Wood 3 nan: \"nan\" is not a number of seconds from 0 to 3600\n"},
      {"expect-count Wood -5\n",
       "t.play:1: expect-count Wood -5: \"-5\" is not a count from 0 to 2147483647\n"},
      {"expect-count Woood 0\n", "t.play:1: expect-count Woood 0: no item is named \"Woood\"\n"},
      {"expect-count Wood 0 bag extra\n",
       "t.play:1: expect-count Wood 0 bag extra: \"extra\" is not a count from 0 to 2147483647\n"},
      {"frames 2 3\n", "t.play:1: frames takes N: \"3\" is too many\n"},
      {"restart now\n", "t.play:1: restart takes nothing: \"now\" is too many\n"},
      {"tap Cat Cat\n", "t.play:1: tap takes PATH: \"Cat\" is too many\n"},
      {"set-clock 2026-03-01 10:00 am\n", "t.play:1: set-clock takes YYYY-MM-DD HH:MM: \"am\" is too many\n"},
      {"wait\n", "t.play:1: wait needs SECONDS\n"},
      {"expect-text Cat\n", "t.play:1: expect-text needs PATH TEXT...\n"},
      {"jump 3\n", "t.play:1: unknown command \"jump\"\n"},
      {"expect-active Cat maybe\n",
       "t.play:1: expect-active Cat maybe: \"maybe\" is neither true nor false\n"},
      {"expect-ad loaded maybe\n", "t.play:1: expect-ad loaded maybe: \"maybe\" is neither true nor false\n"},
      {"expect-ad showing 0\n", "t.play:1: expect-ad showing 0: \"0\" is neither true nor false\n"},
      {"expect-ad loads many\n",
       "t.play:1: expect-ad loads many: \"many\" is not a count from 0 to 2147483647\n"},
      {"set-pref energy 99999999999\n",
       "t.play:1: set-pref energy 99999999999: \"99999999999\" is not a 32-bit number from -2147483648 to "
       "2147483647\n"},
      {"set-clock 2026-02-30 10:00\n",
       "t.play:1: set-clock 2026-02-30 10:00: 2026-02-30 10:00 is no moment of the calendar (years 1970 to "
       "9999)\n"},
      {"set-clock 2026-3-1 10:00\n",
       "t.play:1: set-clock 2026-3-1 10:00: \"2026-3-1 10:00\" is not written YYYY-MM-DD HH:MM\n"},
      {"clock 60\n", "t.play:1: clock 60: \"60\" is not +SECONDS: the clock only moves on\n"},
      {"clock +nan\n",
       "t.play:1: clock +nan: \"+nan\" is not +SECONDS: whole seconds from 0 to 3.16224e+09\n"},
      {"clock +1.5\n",
       "t.play:1: clock +1.5: \"+1.5\" is not +SECONDS: whole seconds from 0 to 3.16224e+09\n"},
      {"tap Nowhere/Thing\n", "t.play:1: tap Nowhere/Thing: no object at \"Nowhere/Thing\"\n"},
      {"tap **/Nowhere\n", "t.play:1: tap **/Nowhere: no object at \"**/Nowhere\"\n"},
      {"tap Canvas[x]\n", "t.play:1: tap Canvas[x]: no object at \"Canvas[x]\": \"x\" is not an index\n"},
      {"expect-text Cat hello\n", "t.play:1: expect-text Cat hello: \"Cat\" shows no text\n"},
      {"# a comment\n\nframes 1\nexpect-pref no-such-key 7\n",
       "t.play:4: expect-pref no-such-key 7: found (absent)\n"},
      {"frames 1\n" + std::string(5000, 'x') + "\n", "t.play:2: the line is longer than 4096 bytes\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Play(c.script), 1) << c.script;
    EXPECT_EQ(report_.str(), c.report) << c.script;
  }
}

TEST_F(ScriptFixture, TheAdvertCommandsRefuseWhatTheyDoNotKnow) {
  // The refusal recites the full list of words, so a new ads command changes this text.
  EXPECT_EQ(Play("ads later\n"), 1);
  EXPECT_EQ(report_.str(),
            "t.play:1: ads later: \"later\" is none of fill, fail, offline, skip, load, show\n");
  report_.str("");
  EXPECT_EQ(Play("expect-ad ready true\n"), 1);
  EXPECT_EQ(report_.str(),
            "t.play:1: expect-ad ready true: \"ready\" is none of loaded, rewards, loads, showing\n");
  report_.str("");
  // With no load or show asked for, both counters stand at 0 and nothing is showing.
  EXPECT_EQ(Play("ads offline\nexpect-ad loads 0\nexpect-ad rewards 0\nexpect-ad showing false\n"), 0);
}

TEST_F(ScriptFixture, AKeyTheGameDoesNotKnowFailsNamingItsLineAndAKnownOneReachesTheGame) {
  EXPECT_EQ(Play("frames 1\nkey Esc\n"), 1);
  EXPECT_EQ(report_.str(),
            "t.play:2: key Esc: \"Esc\" is no key the game knows: Escape, Enter, F11, Space, "
            "Tab, Backspace\n");
  report_.str("");
  EXPECT_EQ(Play("key Alt+F12\n"), 1);
  report_.str("");
  EXPECT_EQ(Play("key Escape\nexpect-active Canvas/SettingsWindow(Clone) true\nkey ESCAPE\n"
                 "expect-active Canvas/SettingsWindow(Clone) false\n"),
            0)
      << report_.str();
}

TEST_F(ScriptFixture, AScreenshotThatCannotBeWrittenFailsThePlay) {
  // Makes the runner's screenshot function answer false; the play must then stop with an error and
  // not merely go without the picture.
  screenshotsWork_ = false;
  EXPECT_EQ(Play("frames 1\nscreenshot shot.png\n"), 1);
  EXPECT_EQ(report_.str(), "t.play:2: screenshot shot.png: could not be written\n");
}

TEST_F(ScriptFixture, ALineOfExactlyTheLimitAndALastLineWithoutNewlineStillRun) {
  // The # and 4095 letters make 4096 bytes, the longest line allowed, with the newline not
  // counted.
  EXPECT_EQ(Play("#" + std::string(4095, 'x') + "\nframes 1"), 0) << report_.str();
  // The failure proves that the unterminated last line ran: energy stands at 100 and the script
  // asks for 3.
  EXPECT_EQ(Play("frames 1\nexpect-pref energy 3"), 1);
  EXPECT_EQ(report_.str(), "t.play:2: expect-pref energy 3: found 100\n");
}

TEST_F(ScriptFixture, AnywherePathsFindTheFirstActiveObjectOfThatName) {
  // The open settings window holds a switch for music off, hidden while the music is on.
  EXPECT_EQ(Play("tap **/SettingsButton\nframes 2\ntap **/MusicOff\n"), 1);
  // The window the first play opened is still open.
  EXPECT_EQ(Play("expect-active **/SettingsWindow(Clone) true\n"
                 "expect-text **/Title Settings\n"
                 "expect-text **/SettingsWindow(Clone)/MusicLabel Music\n"),
            0)
      << report_.str();
}

TEST_F(ScriptFixture, ExpectTextComparesTheShownTextWithTheRestOfTheLine) {
  // Everything after the path is the expected text, spaces included, so it needs no quotes.
  EXPECT_EQ(Play("frames 3\ntap World/Home/Pine1\nwait 2\n"
                 "expect-text **/HintToolNeeded(Clone)/Text You need a tool for this\n"),
            0)
      << report_.str();
  // The hint is still up from the play before. The beginning of its text is not enough, as the
  // whole text is compared.
  EXPECT_EQ(Play("expect-text **/HintToolNeeded(Clone)/Text You need a tool\n"), 1);
  EXPECT_EQ(
      report_.str(),
      "t.play:1: expect-text **/HintToolNeeded(Clone)/Text You need a tool: it shows \"You need a tool for "
      "this\"\n");
}

TEST_F(ScriptFixture, ExpectCountReadsTheSavedListOfTheBagOrOfAnyKey) {
  // A saved list holds the counts first and then the names in the same order, so 2,4,Stone
  // Block,Wood means 2 Stone Block and 4 Wood. Without a key the bag is read, and a key that is
  // not stored counts as 0. Item names may contain spaces.
  EXPECT_EQ(Play("set-pref bag 2,4,Stone Block,Wood\n"
                 "set-pref chest 3,Wood\n"
                 "restart\nframes 2\n"
                 "expect-count Stone Block 2\n"
                 "expect-count Stone Block 2 bag\n"
                 "expect-count Wood 4\n"
                 "expect-count Wood 3 chest\n"
                 "expect-count Wood 0 nothing-here\n"),
            0)
      << report_.str();
  // Wood is 4 in the bag and 3 in the chest, so reading the wrong list cannot pass.
  EXPECT_EQ(Play("expect-count Wood 4 chest\n"), 1);
  EXPECT_EQ(report_.str(), "t.play:1: expect-count Wood 4 chest: expected 4 Wood, found 3\n");
}

TEST_F(ScriptFixture, TheSetClockIsWhatTheGameReadsAndSurvivesARestart) {
  // Adding 90 seconds to 23:59:00 gives 00:00:30 on the next day, which rolls day, month and year
  // over at once. The restart in between must not put the clock back.
  EXPECT_EQ(Play("set-clock 2026-12-31 23:59\nrestart\nclock +90\nframes 2\nexpect-clock 2027-01-01 00:00\n"),
            0)
      << report_.str();
  // expect-clock compares down to the minute, so the 30 seconds are checked on the platform's
  // clock.
  EXPECT_EQ(platform_.Clock().Now(), (engine::LocalDateTime{2027, 1, 1, 0, 0, 30}));
  EXPECT_EQ(Play("expect-clock 2027-01-01 00:01\n"), 1);
  EXPECT_EQ(report_.str(), "t.play:1: expect-clock 2027-01-01 00:01: the clock shows 2027-01-01 00:00\n");
}

TEST_F(ScriptFixture, OpenWindowOpensAWindowOnlyThroughAWindowBehaviourAndOneAtATime) {
  EXPECT_EQ(Play("open-window Canvas/GiftButton\nframes 2\nexpect-active **/GiftsWindow(Clone) true\n"), 0)
      << report_.str();
  // The gifts window from the play before is still open, and that alone refuses this one.
  EXPECT_EQ(Play("open-window Canvas/SettingsButton\n"), 1);
  EXPECT_EQ(report_.str(), "t.play:1: open-window Canvas/SettingsButton: another window is open\n");
  // The other window is still open here, yet the report is about the missing UIWindowBehaviour, so
  // that check has to come first.
  EXPECT_EQ(Play("open-window Cat\n"), 1);
  EXPECT_EQ(report_.str(),
            "t.play:1: open-window Cat: \"Cat\" opens no window (it has no UIWindowBehaviour)\n");
}

TEST_F(ScriptFixture, ATapOnAnObjectNotShownFailsInsteadOfPressingNothing) {
  // The consent window comes up only once an advert is to be shown.
  EXPECT_EQ(Play("wait 5\ntap Canvas/ConsentWindow/Frame/ConsentOk\n"), 1);
  EXPECT_EQ(report_.str(), "t.play:2: tap Canvas/ConsentWindow/Frame/ConsentOk: it is not shown\n");
  EXPECT_EQ(store_.HasKey("adsConsent"), false);
  EXPECT_EQ(Play("ads show\nframes 1\ntap Canvas/ConsentWindow/Frame/ConsentOk\nexpect-pref adsConsent 1\n"),
            0)
      << report_.str();
}

TEST_F(ScriptFixture, ATapWhereSomethingElseTakesThePressFailsNamingIt) {
  ASSERT_EQ(Play("frames 3\ntap Canvas/SettingsButton\nframes 2\n"), 0) << report_.str();
  struct Case {
    std::string script;
    std::string report;
  };
  const Case cases[] = {
      // The open window's dimmed backdrop lies over the gear, and its frame over the crate.
      {"tap Canvas/SettingsButton\n",
       "t.play:1: tap Canvas/SettingsButton: it is covered there by \"Canvas/SettingsWindow(Clone)/Dim\"\n"},
      {"tap World/Home/ToolCrate\n",
       "t.play:1: tap World/Home/ToolCrate: it is covered there by \"Canvas/SettingsWindow(Clone)/Frame\"\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Play(c.script), 1) << c.script;
    EXPECT_EQ(report_.str(), c.report) << c.script;
  }
  // The window's own button is on top, and the tap closes the window.
  EXPECT_EQ(Play("tap Canvas/SettingsWindow(Clone)/Close\nframes 2\n"
                 "expect-active Canvas/SettingsWindow(Clone) false\ntap World/Home/ToolCrate\n"),
            0)
      << report_.str();
}

TEST_F(ScriptFixture, ExpectOnScreenPassesForAnUncoveredObjectWhollyOnTheScreen) {
  EXPECT_EQ(Play("frames 3\nexpect-on-screen Canvas/SettingsButton\nexpect-on-screen World/Home/ToolCrate\n"),
            0)
      << report_.str();
}

TEST_F(ScriptFixture, ExpectOnScreenFailsNamingWhatIsWrong) {
  struct Case {
    std::string script;
    std::string report;
  };
  const Case cases[] = {
      {"expect-on-screen Canvas/ConsentWindow/Frame\n",
       "t.play:1: expect-on-screen Canvas/ConsentWindow/Frame: it is not shown\n"},
      {"expect-on-screen Nowhere\n", "t.play:1: expect-on-screen Nowhere: no object at \"Nowhere\"\n"},
      {"expect-on-screen Systems\n",
       "t.play:1: expect-on-screen Systems: it has no rect, collider or sprite to show\n"},
      // Lighthouse Point's sign stands far up the world, out of the camera's view at the start.
      {"expect-on-screen World/Point/BuySign\n", "not wholly on the 540x960 screen\n"},
      {"tap Canvas/SettingsButton\nframes 2\nexpect-on-screen Canvas/SettingsButton\n",
       "t.play:3: expect-on-screen Canvas/SettingsButton: it is covered there by "
       "\"Canvas/SettingsWindow(Clone)/Dim\"\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Play(c.script), 1) << c.script;
    EXPECT_TRUE(report_.str().ends_with(c.report)) << c.script << report_.str();
  }
}

TEST_F(ScriptFixture, EachCallOfTheFrameFunctionRunsOneFrameOfThePlay) {
  app::ScriptRunner runner(session_, [](const std::filesystem::path&) { return true; });
  std::istringstream in(
      "wait 1\ntap Canvas/SettingsButton\nframes 2\nexpect-active Canvas/SettingsWindow(Clone) true\n");
  runner.Start(in, "t.play", report_);
  const std::uint64_t first = session_.Scene().FrameCount();
  std::uint64_t calls = 0;
  while (app::RunFrame(session_, runner)) {
    ++calls;
    ASSERT_EQ(session_.Scene().FrameCount(), first + calls);
  }
  // A second of frames, the press and the release, then two more.
  EXPECT_EQ(calls, 60u + 2u + 2u);
  EXPECT_EQ(runner.ExitCode(), 0) << report_.str();
}

TEST_F(ScriptFixture, AFailedCommandStopsThePlayThere) {
  // A final value of 5 shows both halves of the rule: the third line never ran, and the first was
  // not undone.
  EXPECT_EQ(Play("set-pref energy 5\nexpect-pref energy 6\nset-pref energy 7\n"), 1);
  EXPECT_EQ(store_.GetInt("energy"), 5);
}

}  // namespace
