#include "app/ScriptTimeCommands.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/services/WallClock.h"

namespace app::script {
namespace {

// A wall clock moved on by more than a century in one step is a typing slip.
constexpr double kMaxClockStep = 100.0 * 366.0 * 86400.0;

}  // namespace

CommandRun Wait(Play&, const Arguments& args) {
  double seconds = 0.0;
  if (std::string failure = ReadNumber(args[0], "a number of seconds", 0.0, kMaxSeconds, seconds);
      !failure.empty())
    co_return failure;
  co_await Frames{FramesIn(seconds)};
  co_return "";
}

CommandRun RunFrames(Play&, const Arguments& args) {
  long count = 0;
  if (std::string failure = ReadWhole(args[0], "a number of frames", 0, FramesIn(kMaxSeconds), count);
      !failure.empty())
    co_return failure;
  co_await Frames{count};
  co_return "";
}

CommandRun SetClock(Play& play, const Arguments& args) {
  engine::LocalDateTime moment;
  if (std::string failure = ReadMoment(args[0], args[1], moment); !failure.empty()) co_return failure;
  engine::ManualClock& clock = play.Platform().SettableClock();
  clock.Set(moment);
  play.Platform().SetClock(clock);
  co_return "";
}

CommandRun ExpectClock(Play& play, const Arguments& args) {
  engine::LocalDateTime moment;
  if (std::string failure = ReadMoment(args[0], args[1], moment); !failure.empty()) co_return failure;
  const engine::LocalDateTime now = play.Platform().Clock().Now();
  if (now.year != moment.year || now.month != moment.month || now.day != moment.day ||
      now.hour != moment.hour || now.minute != moment.minute) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%04d-%02d-%02d %02d:%02d", now.year, now.month, now.day, now.hour,
                  now.minute);
    co_return std::string("the clock shows ") + shown;
  }
  co_return "";
}

CommandRun MoveClock(Play& play, const Arguments& args) {
  const std::string& step = args[0];
  double seconds = 0.0;
  if (!step.starts_with('+')) co_return Quoted(step) + " is not +SECONDS: the clock only moves on";
  if (std::string failure = ReadNumber(step.substr(1), "a number of seconds", 0.0, kMaxClockStep, seconds);
      !failure.empty() || seconds != std::floor(seconds))
    co_return Quoted(step) + " is not +SECONDS: whole seconds from 0 to " + Shown(kMaxClockStep);
  engine::ManualClock& clock = play.Platform().SettableClock();
  if (!clock.Advance(static_cast<std::int64_t>(seconds))) co_return "the clock would pass the year 9999";
  play.Platform().SetClock(clock);
  co_return "";
}

}  // namespace app::script
