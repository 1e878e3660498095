/*
 * Drives a bar's fill from the game clock, frame by frame, until it is empty or the bar is gone.
 */
#include "game/rewards/BarAnimation.h"

#include "engine/core/Scene.h"
#include "engine/ui/UiImage.h"

namespace game {

float BarFill(float startTime, float seconds, float now) {
  if (seconds <= 0.0f) return 0.0f;
  // Start 10, span 4, now 11: 1 - 1/4 = 0.75.
  return 1.0f - (now - startTime) / seconds;
}

engine::Routine BarAnimation(engine::Handle<engine::UiImage> bar, float startTime, float seconds) {
  float fill = 1.0f;
  while (fill > 0.0f && bar) {
    fill = BarFill(startTime, seconds, bar->GetScene().Time());
    bar->SetFillAmount(fill);
    co_await engine::NextFrame();
  }
}

}  // namespace game
