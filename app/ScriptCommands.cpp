#include "app/ScriptCommands.h"

#include <algorithm>
#include <iterator>

#include "app/ScriptAdCommands.h"
#include "app/ScriptInputCommands.h"
#include "app/ScriptKeyCommands.h"
#include "app/ScriptLayoutCommands.h"
#include "app/ScriptScreenCommands.h"
#include "app/ScriptSessionCommands.h"
#include "app/ScriptStoreCommands.h"
#include "app/ScriptTimeCommands.h"

namespace app::script {
namespace {

constexpr Command kCommands[] = {
    {"tap", "PATH", Tap},
    {"tap-at", "X Y", TapAt},
    {"drag", "PATH PATH", Drag},
    {"key", "NAME", PressKey},
    {"wait", "SECONDS", Wait},
    {"frames", "N", RunFrames},
    {"expect-count", "ITEM... N [KEY]", ExpectCount},
    {"wait-for-count", "ITEM... N SECONDS", WaitForCount},
    {"expect-pref", "KEY VALUE...", ExpectPref},
    {"expect-active", "PATH true|false", ExpectActive},
    {"expect-near", "PATH X Y", ExpectNear},
    {"expect-text", "PATH TEXT...", ExpectText},
    {"expect-on-screen", "PATH", ExpectOnScreen},
    {"open-window", "PATH", OpenWindow},
    {"screenshot", "FILE...", TakeScreenshot},
    {"set-pref", "KEY VALUE...", SetPref},
    {"set-clock", "YYYY-MM-DD HH:MM", SetClock},
    {"clock", "+SECONDS", MoveClock},
    {"expect-clock", "YYYY-MM-DD HH:MM", ExpectClock},
    {"expect-event", "NAME", ExpectEvent},
    {"restart", "", Restart},
    {"ads", "fill|fail|offline|skip|load|show", Ads},
    {"expect-ad", "loaded|rewards|loads|showing VALUE", ExpectAd},
};

}  // namespace

const Command* FindCommand(std::string_view name) {
  const Command* found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                      [name](const Command& command) { return command.name == name; });
  return found == std::end(kCommands) ? nullptr : found;
}

}  // namespace app::script
