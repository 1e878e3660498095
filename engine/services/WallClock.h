#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// A moment on the local calendar: what the player's own clock shows. Fields hold calendar
// values, not offsets: month 1..12, day 1..31, hour 0..23, minute and second 0..59.
struct LocalDateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const LocalDateTime&) const = default;
  // Whether the fields name a real moment of the years 1970 to 9999 (29 February only in leap years).
  bool IsValid() const;
};

// The local wall clock the game reads for anything dated (daily gifts, days of the month). Game
// time drives everything else; this clock never moves with it.
class WallClock {
 public:
  virtual ~WallClock() = default;
  // The local date and time now.
  virtual LocalDateTime Now() const = 0;
  // Seconds since 1970-01-01 00:00 UTC now; what to store when a moment must be remembered.
  virtual std::int64_t SecondsSinceEpoch() const = 0;
};

// The machine's clock, in the system's time zone.
class SystemClock : public WallClock {
 public:
  LocalDateTime Now() const override;
  std::int64_t SecondsSinceEpoch() const override;
};

// A clock that stands still until it is set or moved; tests and scripted plays drive it. It has
// no time zone: its local time is its UTC time, so a play reads the same dates on every machine.
class ManualClock : public WallClock {
 public:
  // Where a fresh manual clock stands: noon on the first day of 2026.
  static constexpr std::int64_t kStart = 1767268800;

  LocalDateTime Now() const override;
  std::int64_t SecondsSinceEpoch() const override { return seconds_; }
  // Answers false, and keeps the time, for a moment that IsValid refuses.
  bool Set(const LocalDateTime& moment);
  // Moves on by that many seconds (never back); answers false, and stays, past the year 9999.
  bool Advance(std::int64_t seconds);

 private:
  std::int64_t seconds_ = kStart;
};

// Calendar arithmetic in UTC (proleptic Gregorian), the ground both clocks stand on.
std::int64_t ToEpochSeconds(const LocalDateTime& moment);
LocalDateTime FromEpochSeconds(std::int64_t seconds);

}  // namespace engine
