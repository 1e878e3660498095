#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "game/items/Timer.h"
#include "game/items/TimerController.h"
#include "tests/HeadlessScene.h"

namespace game {
namespace {

struct TextCase {
  int seconds;
  const char* text;
};

// Minutes do not roll over into hours, so 6000 s is 100 minutes and takes three digits. A negative
// count reads as zero.
const TextCase kTextCases[] = {
    {0, "00:00"},   {9, "00:09"},   {59, "00:59"},    {60, "01:00"}, {61, "01:01"},
    {600, "10:00"}, {754, "12:34"}, {6000, "100:00"}, {-1, "00:00"},
};

class TimerText : public ::testing::TestWithParam<TextCase> {};

TEST_P(TimerText, ShowsMinutesAndSecondsWithTwoDigitsEach) {
  EXPECT_EQ(Timer::TimerText(GetParam().seconds), GetParam().text);
}

// GoogleTest allows only letters, digits and underscores in a test name, so -1 is named Minus1
// instead of keeping its sign.
INSTANTIATE_TEST_SUITE_P(Cases, TimerText, ::testing::ValuesIn(kTextCases), [](const auto& info) {
  const int seconds = info.param.seconds;
  return seconds < 0 ? "Minus" + std::to_string(-seconds) : "Seconds" + std::to_string(seconds);
});

class TimerControllerTest : public ::testing::Test {
 protected:
  tidepaw_test::HeadlessScene scene;
  TimerController& timers = scene.CreateObject("Timers").Add<TimerController>();
};

TEST_F(TimerControllerTest, AnUnknownKeyHasNoTimeLeft) {
  timers.StartTimer("chest", 30);
  EXPECT_EQ(timers.RemainTime("gift"), 0);
}

TEST_F(TimerControllerTest, ATimerThatRanOutReadsZeroAndStaysListedAtZero) {
  timers.StartTimer("gift", 3);
  scene.Tick(2.5f);
  // The timer ends at 3 and the clock stands at 2.5, which counts as second 2, so 3 - 2 = 1 is
  // left.
  EXPECT_EQ(timers.RemainTime("gift"), 1);
  scene.Tick(1.0f);
  EXPECT_EQ(timers.RemainTime("gift"), 0);
  scene.Tick(100.0f);
  EXPECT_EQ(timers.RemainTime("gift"), 0);
  EXPECT_EQ(timers.Timers().size(), 1u);
}

TEST_F(TimerControllerTest, StartingAKeyAgainReplacesItsTimerAndLeavesTheOthers) {
  timers.StartTimer("gift", 10);
  timers.StartTimer("chest", 5);
  scene.Tick(2.0f);
  timers.StartTimer("gift", 30);

  ASSERT_EQ(timers.Timers().size(), 2u);
  EXPECT_EQ(timers.RemainTime("gift"), 30);
  EXPECT_EQ(timers.RemainTime("chest"), 3);
}

TEST_F(TimerControllerTest, ATimerEndsAtTheWholeSecondItStartedInPlusItsLength) {
  // A start at 10.9 counts as second 10, so t5 ends at 15. It reads 15 - 14 = 1 at 14.9 and 0 at
  // 15.1, only 4.2 s after it started.
  scene.Tick(10.9f);
  for (const int length : {1, 5, 60}) timers.StartTimer("t" + std::to_string(length), length);

  for (const Timer& timer : timers.Timers()) {
    SCOPED_TRACE(timer.Key);
    const int length = std::stoi(timer.Key.substr(1));
    EXPECT_EQ(timer.endTime, 10 + length);
    EXPECT_EQ(timers.RemainTime(timer.Key), length) << "the fraction of the start second counts in full";
  }
  scene.Tick(4.0f);
  EXPECT_EQ(timers.RemainTime("t5"), 1) << "at 14.9";
  scene.Tick(0.2f);
  EXPECT_EQ(timers.RemainTime("t5"), 0) << "at 15.1, before five full seconds passed";
  EXPECT_EQ(timers.RemainTime("t60"), 55);
}

}  // namespace
}  // namespace game
