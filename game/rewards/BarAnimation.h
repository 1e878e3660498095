#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiImage.h"

namespace game {

// Empties a time-left bar from full to nothing over a span of game time, one step a frame. The
// last fill written may come out a little below 0; the bar shows that as empty.
engine::Routine BarAnimation(engine::Handle<engine::UiImage> bar, float startTime, float seconds);

// The fill a bar started at `startTime` shows at `now`: 1 down to 0 over `seconds`, and empty at
// once for a span of 0 seconds or less.
float BarFill(float startTime, float seconds, float now);

}  // namespace game
