#pragma once

#include <vector>

#include "engine/platform/Keys.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

// One pointer change in screen pixels (origin top left). A finger and the mouse are each one
// pointer; the backends never report a touch a second time as a mouse event.
struct PointerSample {
  int id = 0;
  PointerPhase phase = PointerPhase::Down;
  float x = 0.0f;
  float y = 0.0f;
};

// Pointer and key input between two frames. Backends and scripted plays push samples and key
// presses; the frame's input stage takes them all at once, so every consumer of one frame sees the
// same input.
class Input {
 public:
  // A pointer as the world taps read it: where it is now and whether it came down this frame.
  struct Touch {
    int id = 0;
    float x = 0.0f;
    float y = 0.0f;
    bool began = false;
    bool ended = false;
  };

  void Push(PointerSample sample) { pending_.push_back(sample); }
  void PushKey(KeyPress press) { pendingKeys_.push_back(press); }
  // Moves the pending samples into this frame and updates the touches.
  void BeginFrame();
  const std::vector<PointerSample>& FrameSamples() const { return frame_; }
  // Pointers down during this frame, in the order they came down.
  const std::vector<Touch>& Touches() const { return touches_; }
  // Keys that went down since the last frame, in the order they went down.
  const std::vector<KeyPress>& FrameKeys() const { return frameKeys_; }

 private:
  std::vector<PointerSample> pending_;
  std::vector<PointerSample> frame_;
  std::vector<Touch> touches_;
  std::vector<KeyPress> pendingKeys_;
  std::vector<KeyPress> frameKeys_;
};

}  // namespace engine
