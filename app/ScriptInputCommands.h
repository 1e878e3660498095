#pragma once

#include "app/ScriptArguments.h"
#include "app/ScriptCommandRun.h"
#include "app/ScriptPlay.h"

// The commands that press on the screen as a finger would.
namespace app::script {

// tap PATH: press and release on the object's on-screen place (a world object or an element).
CommandRun Tap(Play& play, const Arguments& args);
// tap-at X Y: press and release at a world point.
CommandRun TapAt(Play& play, const Arguments& args);
// drag PATH PATH: press on the first, move in steps, release on the second.
CommandRun Drag(Play& play, const Arguments& args);

}  // namespace app::script
