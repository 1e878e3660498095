#pragma once

#include "app/Options.h"

namespace app {

// Runs the game as the options ask: in a window, headless, or a scripted play. Answers the
// process's exit code.
int Run(const Options& options);

// Makes a write past the file-size limit fail with an error the store reports, rather than end
// the process with SIGXFSZ and no word. Called first thing in main, before any store opens.
void SurviveFileSizeLimit();

}  // namespace app
