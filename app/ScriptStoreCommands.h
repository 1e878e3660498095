#pragma once

#include "app/ScriptArguments.h"
#include "app/ScriptCommandRun.h"
#include "app/ScriptPlay.h"

// The commands that read and write the store, and count what the bag and the containers hold.
namespace app::script {

// expect-count ITEM N [KEY]: units of ITEM saved under the container key KEY (the bag without it).
CommandRun ExpectCount(Play& play, const Arguments& args);
// wait-for-count ITEM N SECONDS: frames until the bag holds N units of ITEM, failing after SECONDS.
CommandRun WaitForCount(Play& play, const Arguments& args);
// expect-pref KEY VALUE
CommandRun ExpectPref(Play& play, const Arguments& args);
// set-pref KEY VALUE: writes a preference (an int when VALUE is one), to set up a play.
CommandRun SetPref(Play& play, const Arguments& args);

}  // namespace app::script
