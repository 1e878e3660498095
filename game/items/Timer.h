#pragma once

#include <string>

namespace game {

// A named countdown in whole seconds of game time. Timers live only while the game runs.
struct Timer {
  std::string Key;
  // Whole seconds of game time at which the timer runs out.
  int endTime = 0;

  // `nowSeconds` is the current whole seconds of game time.
  Timer(std::string key, int time, int nowSeconds) : Key(std::move(key)), endTime(time + nowSeconds) {}
  // Never below 0.
  int RemainTime(int nowSeconds) const { return endTime - nowSeconds > 0 ? endTime - nowSeconds : 0; }
  // "MM:SS", minutes unbounded ("100:00"); a negative count reads as 0.
  static std::string TimerText(int sec);
};

}  // namespace game
