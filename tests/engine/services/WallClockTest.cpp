/*
 * Checks calendar conversion, validity rules and the clocks built on them: a manual one that moves
 * only when told, and the system's. A platform hands out its own settable clock until it is given
 * another.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/platform/Platform.h"
#include "engine/services/WallClock.h"

namespace {

using engine::LocalDateTime;

TEST(WallClock, CalendarArithmeticMatchesKnownMomentsBothWays) {
  struct Case {
    LocalDateTime moment;
    std::int64_t seconds;
  };
  // Each pair is checked in both directions. 2000 is a leap year and 2100 isn't, so the dates
  // around the end of February catch a wrong century rule.
  const Case cases[] = {
      {{1970, 1, 1, 0, 0, 0}, 0},          {{2000, 2, 29, 23, 59, 59}, 951868799},
      {{2024, 3, 1, 0, 0, 0}, 1709251200}, {{2026, 1, 1, 12, 0, 0}, engine::ManualClock::kStart},
      {{2100, 3, 1, 0, 0, 0}, 4107542400}, {{9999, 12, 31, 23, 59, 59}, 253402300799},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::ToEpochSeconds(c.moment), c.seconds) << c.moment.year << "-" << c.moment.month;
    EXPECT_EQ(engine::FromEpochSeconds(c.seconds), c.moment) << c.seconds;
  }
}

TEST(WallClock, OnlyRealCalendarMomentsAreValid) {
  // Years run from 1970 to 9999, hours stop at 23 and minutes at 59. Time fields left out are
  // zero.
  const LocalDateTime invalid[] = {
      {2023, 2, 29},    {2100, 2, 29},       {2026, 4, 31},          {2026, 13, 1},
      {2026, 0, 1},     {2026, 1, 0},        {1969, 12, 31},         {10000, 1, 1},
      {2026, 1, 1, 24}, {2026, 1, 1, 0, 60}, {2026, 1, 1, 0, 0, -1},
  };
  for (const LocalDateTime& moment : invalid)
    EXPECT_FALSE(moment.IsValid()) << moment.year << "-" << moment.month << "-" << moment.day;
  EXPECT_TRUE((LocalDateTime{2024, 2, 29, 23, 59, 59}.IsValid()));
  EXPECT_TRUE((LocalDateTime{2000, 2, 29}.IsValid()));
}

TEST(WallClock, AManualClockStandsStillUntilSetOrMovedAndRefusesWhatIsNoMoment) {
  engine::ManualClock clock;
  EXPECT_EQ(clock.Now(), (LocalDateTime{2026, 1, 1, 12, 0, 0}));
  ASSERT_TRUE(clock.Set({2026, 12, 31, 23, 30}));
  // Half an hour from 23:30 on the last day of December carries through day, month and year at
  // once.
  ASSERT_TRUE(clock.Advance(1800));
  EXPECT_EQ(clock.Now(), (LocalDateTime{2027, 1, 1, 0, 0, 0}));
  EXPECT_EQ(clock.SecondsSinceEpoch(), engine::ToEpochSeconds({2027, 1, 1}));

  EXPECT_FALSE(clock.Set({2027, 2, 30}));
  EXPECT_FALSE(clock.Advance(-1));
  EXPECT_FALSE(clock.Advance(std::int64_t{1} << 60));
  // Refused changes report false and leave the clock where it was: a day that doesn't exist, a
  // step backwards and a step past the last valid year.
  EXPECT_EQ(clock.Now(), (LocalDateTime{2027, 1, 1, 0, 0, 0}));
}

TEST(WallClock, TheSystemClockShowsTheMachinesLocalTime) {
  const engine::SystemClock clock;
  const std::time_t before = std::time(nullptr);
  const std::int64_t seconds = clock.SecondsSinceEpoch();
  const LocalDateTime now = clock.Now();
  EXPECT_GE(seconds, before);
  // Two seconds of slack allow for a slow machine between the two readings.
  EXPECT_LE(seconds, before + 2);
  std::tm local{};
  localtime_r(&before, &local);
  EXPECT_TRUE(now.IsValid());
  // tm_year counts from 1900.
  EXPECT_EQ(now.year, local.tm_year + 1900);
}

TEST(WallClock, APlatformReadsItsSettableClockUntilAnotherIsPluggedIn) {
  engine::Platform platform;
  ASSERT_TRUE(platform.SettableClock().Set({2030, 6, 15, 8, 0}));
  EXPECT_EQ(platform.Clock().Now(), (LocalDateTime{2030, 6, 15, 8, 0, 0}));
  const engine::SystemClock system;
  platform.SetClock(system);
  // The same object comes back, not a copy, so a clock given to a platform must outlive its use
  // there.
  EXPECT_EQ(&platform.Clock(), &system);
}

}  // namespace
