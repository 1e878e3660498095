#include "app/ScriptKeyCommands.h"

#include <string>
#include <string_view>

#include "engine/platform/Keys.h"
#include "engine/platform/Platform.h"

namespace app::script {

CommandRun PressKey(Play& play, const Arguments& args) {
  std::string_view name = args[0];
  constexpr std::string_view kAlt = "Alt+";
  const bool alt = name.substr(0, kAlt.size()) == kAlt;
  if (alt) name.remove_prefix(kAlt.size());
  const std::optional<engine::Key> key = engine::KeyNamed(name);
  if (!key) co_return Quoted(args[0]) + " is no key the game knows: " + std::string(engine::KeyNames());
  play.Platform().input.PushKey({*key, alt});
  co_await Frames{1};
  co_return "";
}

}  // namespace app::script
