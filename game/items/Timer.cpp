/*
 * Formats whole seconds as minutes and seconds, each padded to two digits: 125 gives "02:05".
 */
#include "game/items/Timer.h"

namespace game {
namespace {
std::string TwoDigits(int value) { return (value <= 9 ? "0" : "") + std::to_string(value); }
}  // namespace

std::string Timer::TimerText(int sec) {
  if (sec < 0) sec = 0;
  const int minutes = sec >= 60 ? sec / 60 : 0;
  const int seconds = sec >= 60 ? sec % 60 : sec;
  return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

}  // namespace game
