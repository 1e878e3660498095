#include "app/WindowFrames.h"

#include <algorithm>

#include "engine/platform/SdlWindow.h"

namespace app {
namespace {

// A long stall (a debugger, a dragged window) must not jump game time ahead in one frame.
constexpr float kLongestFrame = 0.1f;
// How long a minimised window sleeps on its event queue before looking again.
constexpr int kIdleWaitMs = 100;

}  // namespace

WindowFrames::WindowFrames(engine::SdlWindow& window, engine::Platform& platform,
                           std::optional<float> seconds)
    : window_(window), platform_(platform), seconds_(seconds) {}

FrameStart WindowFrames::BeginFrame() {
  if (seconds_ && elapsed_ >= *seconds_) return {FrameStart::Kind::Over};
  if (!window_.PumpEvents(platform_)) return {FrameStart::Kind::Over};
  const auto now = Clock::now();
  idle_ = window_.IsIdle();
  if (idle_) {
    // Nothing to draw; the time out of sight is not played.
    last_ = now;
    return {FrameStart::Kind::Skip};
  }
  const float dt = std::min(std::chrono::duration<float>(now - last_).count(), kLongestFrame);
  last_ = now;
  elapsed_ += dt;
  return {FrameStart::Kind::Run, dt};
}

void WindowFrames::Pace() {
  if (!idle_) return;
  window_.WaitForEvent(kIdleWaitMs);
  last_ = Clock::now();
}

}  // namespace app
