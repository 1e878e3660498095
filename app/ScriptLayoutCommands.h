#pragma once

#include "app/ScriptArguments.h"
#include "app/ScriptCommandRun.h"
#include "app/ScriptPlay.h"

// The commands that look at where things show on the screen.
namespace app::script {

// expect-on-screen PATH: the object lies wholly on the screen and nothing that takes presses
// covers its centre.
CommandRun ExpectOnScreen(Play& play, const Arguments& args);

}  // namespace app::script
