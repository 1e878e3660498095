/*
 * Converts between calendar dates and seconds since 1970 in integer arithmetic, and reads the two
 * clocks. The manual clock keeps only a count of seconds, which Set checks and converts and Now
 * converts back. The system clock takes its local fields from the C library instead, so they
 * follow the time zone.
 */
#include "engine/services/WallClock.h"

#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr int kFirstYear = 1970;
constexpr int kLastYear = 9999;

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a civil date; the era arithmetic keeps it exact for every year.
std::int64_t DaysFromCivil(int year, int month, int day) {
  // Years run from March here, which puts the leap day at the very end of a year.
  const int y = month <= 2 ? year - 1 : year;
  const int era = y / 400;
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // For 1970-01-01, era 4 and dayOfEra 135080 give 584388 + 135080 - 719468 = 0.
  return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
}

}  // namespace

bool LocalDateTime::IsValid() const {
  // The month is checked before DaysInMonth, which uses it as an array index.
  return year >= kFirstYear && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
         second >= 0 && second <= 59;
}

std::int64_t ToEpochSeconds(const LocalDateTime& moment) {
  return DaysFromCivil(moment.year, moment.month, moment.day) * kSecondsPerDay + moment.hour * 3600 +
         moment.minute * 60 + moment.second;
}

LocalDateTime FromEpochSeconds(std::int64_t seconds) {
  std::int64_t days = seconds / kSecondsPerDay;
  std::int64_t rest = seconds % kSecondsPerDay;
  // Division truncates toward zero: -1 second gives day 0 and rest -1, corrected here to day -1
  // and rest 86399, or 23:59:59.
  if (rest < 0) {
    rest += kSecondsPerDay;
    --days;
  }
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  // Leap days are taken out before dividing: dayOfEra 1460, a 29 February, gives 1459 / 365 = 3,
  // not year 4.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  LocalDateTime moment;
  moment.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  moment.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  moment.year = static_cast<int>(yearOfEra + era * 400 + (moment.month <= 2 ? 1 : 0));
  moment.hour = static_cast<int>(rest / 3600);
  moment.minute = static_cast<int>(rest % 3600 / 60);
  moment.second = static_cast<int>(rest % 60);
  return moment;
}

LocalDateTime SystemClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
          // A leap second shows as the last second of its minute.
          local.tm_sec > 59 ? 59 : local.tm_sec};
}

std::int64_t SystemClock::SecondsSinceEpoch() const { return static_cast<std::int64_t>(std::time(nullptr)); }

LocalDateTime ManualClock::Now() const { return FromEpochSeconds(seconds_); }

bool ManualClock::Set(const LocalDateTime& moment) {
  if (!moment.IsValid()) return false;
  seconds_ = ToEpochSeconds(moment);
  return true;
}

bool ManualClock::Advance(std::int64_t seconds) {
  const std::int64_t last = ToEpochSeconds({kLastYear, 12, 31, 23, 59, 59});
  // Subtracting from the limit, rather than adding to the clock, keeps a huge step from
  // overflowing.
  if (seconds < 0 || seconds > last - seconds_) return false;
  seconds_ += seconds;
  return true;
}

}  // namespace engine
