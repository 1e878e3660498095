#pragma once

#include "app/ScriptArguments.h"
#include "app/ScriptCommandRun.h"
#include "app/ScriptPlay.h"

// The commands that press keys as a keyboard would.
namespace app::script {

// key NAME: one press of the key (Escape, Enter, F11, ...); Alt+NAME holds Alt with it.
CommandRun PressKey(Play& play, const Arguments& args);

}  // namespace app::script
