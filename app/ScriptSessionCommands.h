#pragma once

#include "app/ScriptArguments.h"
#include "app/ScriptCommandRun.h"
#include "app/ScriptPlay.h"

// The commands about the run as a whole: a relaunch, and the analytics events it reported.
namespace app::script {

// expect-event NAME: the analytics event NAME was reported after the one expected last.
CommandRun ExpectEvent(Play& play, const Arguments& args);
// restart: tears the scene down and builds it again on the same store.
CommandRun Restart(Play& play, const Arguments& args);

}  // namespace app::script
