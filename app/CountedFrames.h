#pragma once

#include "app/FrameLoop.h"

namespace app {

// A headless run without a play: a fixed number of frames of 1/60 s, with no input.
class CountedFrames : public FrameSource {
 public:
  explicit CountedFrames(long frames) : left_(frames) {}

  FrameStart BeginFrame() override;

 private:
  long left_;
};

}  // namespace app
