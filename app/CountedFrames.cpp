#include "app/CountedFrames.h"

#include "app/GameSession.h"

namespace app {

FrameStart CountedFrames::BeginFrame() {
  if (left_ <= 0) return {FrameStart::Kind::Over};
  --left_;
  return {FrameStart::Kind::Run, kFrame};
}

}  // namespace app
