#pragma once

#include "app/Options.h"

namespace app {

// --export-save: writes every key of the store in the data folder to the named JSON file (the
// format is described in engine/prefs/SaveDocument.h). Answers the exit code.
int ExportSave(const Options& options);

// --import-save: checks the named JSON file whole before anything is touched, keeps a copy of the
// current store aside, then makes the store hold exactly the file's keys, in one change. A file
// that does not check is refused with what is wrong and where, and the store stays as it was.
// Answers the exit code.
int ImportSave(const Options& options);

}  // namespace app
