#pragma once

#include "app/Options.h"

namespace app {

// Runs the game as the options ask: in a window, headless, or a scripted play. Answers the
// process's exit code.
int Run(const Options& options);

}  // namespace app
