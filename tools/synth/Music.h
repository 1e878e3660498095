#pragma once

#include "tools/synth/Signal.h"

namespace synth {

// The island's background loop: 16 bars of C, Am, F, G at 90 beats a minute, a plucked lead on
// chord tones, a soft bass on beats 1 and 3 and a shaker on the eighths. The notes still ringing
// at the end are laid over the start, so the file loops without a seam. Its loudness is about
// -16 LUFS, taken as RMS.
Signal IslandTheme();

}  // namespace synth
