#pragma once

namespace app {

class GameSession;

// What a frame source answers as a frame begins: run the frame over `dt` seconds of game time,
// skip it (a minimised window: nothing to update or draw), or the run is over.
struct FrameStart {
  enum class Kind { Run, Skip, Over };
  Kind kind = Kind::Over;
  float dt = 0.0f;
};

// Where the frames of a run come from: a window's events and the real clock, a play's lines, or
// a fixed count of headless frames.
class FrameSource {
 public:
  virtual ~FrameSource() = default;
  // Gathers this frame's input and says how much game time it covers. Never blocks or sleeps.
  virtual FrameStart BeginFrame() = 0;
  // Between two frames on the desktop only, outside the frame: a source that needs time to pass
  // (a minimised window waiting for events) takes it here. A browser's frame callback never calls
  // it; its own pace between frames stands in.
  virtual void Pace() {}
};

// One frame of the game: the source's input, then the scene's update, drawing and presenting
// (Scene::Tick). Returns as soon as the frame is done; false once the run is over.
bool RunFrame(GameSession& session, FrameSource& source);

// The desktop's loop: frames until the run is over, pacing between them as the source asks.
void RunFrames(GameSession& session, FrameSource& source);

}  // namespace app
