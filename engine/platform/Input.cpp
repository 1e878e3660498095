#include "engine/platform/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
  frame_ = std::move(pending_);
  pending_.clear();
  frameKeys_ = std::move(pendingKeys_);
  pendingKeys_.clear();
  // Pointers lifted last frame are gone now; those still down are no longer new. A pointer lifted
  // this frame stays listed for this frame, so a tap shorter than a frame is still seen.
  std::erase_if(touches_, [](const Touch& touch) { return touch.ended; });
  for (auto& touch : touches_) touch.began = false;
  for (const PointerSample& sample : frame_) {
    auto it =
        std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == sample.id; });
    if (sample.phase == PointerPhase::Down) {
      if (it == touches_.end()) touches_.push_back({sample.id, sample.x, sample.y, true, false});
      continue;
    }
    if (it == touches_.end()) continue;
    it->x = sample.x;
    it->y = sample.y;
    if (sample.phase == PointerPhase::Up) it->ended = true;
  }
}

}  // namespace engine
