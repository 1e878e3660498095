#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/items/Timer.h"

namespace game {

// Keeps the named countdowns of the reward buttons. A timer stays listed after it ran out; only a
// new start under its key replaces it.
class TimerController : public engine::Component {
 public:
  // Set on creation, the last one wins.
  static inline TimerController* Instance = nullptr;

  void StartTimer(const std::string& key, int time);
  // Remaining whole seconds of the timer with this key; 0 when there is none.
  int RemainTime(const std::string& key) const;
  const std::vector<Timer>& Timers() const { return timers; }

  static void Describe(engine::TypeBuilder<TimerController>&);

 protected:
  void OnCreated() override { Instance = this; }
  void OnDestroyed() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  int NowSeconds() const;
  std::vector<Timer> timers;
};

}  // namespace game
