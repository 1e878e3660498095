#pragma once

#include "app/ScriptArguments.h"
#include "app/ScriptCommandRun.h"
#include "app/ScriptPlay.h"

// The commands that let game time pass and set the wall clock the game reads.
namespace app::script {

// wait SECONDS: frames of 1/60 s of game time, at most an hour.
CommandRun Wait(Play& play, const Arguments& args);
// frames N
CommandRun RunFrames(Play& play, const Arguments& args);
// set-clock YYYY-MM-DD HH:MM: the local wall clock the game reads; it stays set over restarts.
CommandRun SetClock(Play& play, const Arguments& args);
// clock +SECONDS: moves the wall clock on.
CommandRun MoveClock(Play& play, const Arguments& args);
// expect-clock YYYY-MM-DD HH:MM: the wall clock the game reads shows that minute.
CommandRun ExpectClock(Play& play, const Arguments& args);

}  // namespace app::script
