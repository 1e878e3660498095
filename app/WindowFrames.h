#pragma once

#include <chrono>
#include <optional>

#include "app/FrameLoop.h"

namespace engine {
class Platform;
class SdlWindow;
}  // namespace engine

namespace app {

// The frames of a window: its events as input, the real clock as game time, until the window is
// closed or, when asked, a number of seconds have been played.
class WindowFrames : public FrameSource {
 public:
  WindowFrames(engine::SdlWindow& window, engine::Platform& platform, std::optional<float> seconds);

  FrameStart BeginFrame() override;
  // A minimised window waits for its next event instead of spinning.
  void Pace() override;

 private:
  using Clock = std::chrono::steady_clock;

  engine::SdlWindow& window_;
  engine::Platform& platform_;
  std::optional<float> seconds_;
  float elapsed_ = 0.0f;
  bool idle_ = false;
  Clock::time_point last_ = Clock::now();
};

}  // namespace app
