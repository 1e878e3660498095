#include "app/FrameLoop.h"

#include "app/GameSession.h"

namespace app {

bool RunFrame(GameSession& session, FrameSource& source) {
  const FrameStart start = source.BeginFrame();
  if (start.kind == FrameStart::Kind::Over) return false;
  // A play's restart builds the scene again during its input, so the scene is asked for after it.
  if (start.kind == FrameStart::Kind::Run) session.Scene().Tick(start.dt);
  return true;
}

void RunFrames(GameSession& session, FrameSource& source) {
  while (RunFrame(session, source)) source.Pace();
}

}  // namespace app
