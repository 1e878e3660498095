/*
 * Stores countdowns as end times instead of ticking them, so the remaining time is worked out from
 * the scene clock on each query.
 */
#include "game/items/TimerController.h"

#include <algorithm>

#include "engine/core/Convert.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"

namespace game {

int TimerController::NowSeconds() const { return engine::TruncateToInt(GetScene().Time()); }

void TimerController::StartTimer(const std::string& key, int time) {
  auto existing = std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.Key == key; });
  // RemainTime returns the first match, so an old entry left in place would hide the new one.
  if (existing != timers.end()) timers.erase(existing);
  timers.emplace_back(key, time, NowSeconds());
}

int TimerController::RemainTime(const std::string& key) const {
  for (const Timer& timer : timers)
    if (timer.Key == key) return timer.RemainTime(NowSeconds());
  return 0;
}

void TimerController::Describe(engine::TypeBuilder<TimerController>&) {}

}  // namespace game
