#pragma once

#include "app/ScriptArguments.h"
#include "app/ScriptCommandRun.h"
#include "app/ScriptPlay.h"

// The commands that look at what the screen shows, open windows and take screenshots.
namespace app::script {

// expect-active PATH true|false
CommandRun ExpectActive(Play& play, const Arguments& args);
// expect-near PATH X Y: the object stands within 0.3 of the world point.
CommandRun ExpectNear(Play& play, const Arguments& args);
// expect-text PATH TEXT: the object's text as shown (after the locale) is the rest of the line.
CommandRun ExpectText(Play& play, const Arguments& args);
// open-window PATH: opens the window of the object's UIWindowBehaviour, as its button would.
CommandRun OpenWindow(Play& play, const Arguments& args);
// screenshot FILE: the current frame, software-rendered, as PNG.
CommandRun TakeScreenshot(Play& play, const Arguments& args);

}  // namespace app::script
