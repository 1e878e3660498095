#include "app/ScriptSessionCommands.h"

#include <algorithm>
#include <deque>
#include <string>

#include "app/GameSession.h"
#include "engine/platform/Platform.h"
#include "engine/services/AnalyticsProvider.h"

namespace app::script {

// The first event named so among those reported since the last one expected, so a row of
// expect-event lines checks the order too. The provider's check answers on a worker thread: a
// while of frames, each after a moment of real time, lets an event that waits for it go out.
CommandRun ExpectEvent(Play& play, const Arguments& args) {
  constexpr long kMostFrames = 120;
  const engine::AnalyticsProvider& analytics = play.Platform().Analytics();
  for (long frame = 0;; ++frame) {
    const std::deque<std::string>& logged = analytics.Logged();
    const std::size_t from =
        play.eventsSeen > analytics.Forgotten() ? play.eventsSeen - analytics.Forgotten() : 0;
    if (const auto found = std::find(logged.begin() + static_cast<long>(std::min(from, logged.size())),
                                     logged.end(), args[0]);
        found != logged.end()) {
      play.eventsSeen = analytics.Forgotten() + static_cast<std::size_t>(found - logged.begin()) + 1;
      co_return "";
    }
    if (frame == kMostFrames) {
      std::string since;
      for (std::size_t i = std::min(from, logged.size()); i < logged.size(); ++i)
        since += (since.empty() ? "" : ", ") + logged[i];
      co_return "not reported; reported since the last expected event: " +
          (since.empty() ? "nothing" : since);
    }
    co_await Frames{1, true};
  }
}

CommandRun Restart(Play& play, const Arguments&) {
  play.session.Restart();
  if (!play.session.Ok()) co_return "the scene could not be built again";
  co_return "";
}

}  // namespace app::script
