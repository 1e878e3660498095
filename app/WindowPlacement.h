#pragma once

#include <optional>
#include <vector>

#include "app/Options.h"
#include "engine/platform/SdlWindow.h"
#include "engine/prefs/PrefsStore.h"

namespace app {

// Where the desktop window opens. The size is --window-size when given; else the size it was left
// at; else 540x960, made smaller to fit the usable part of the screen (task bars and title bar
// left clear) with its portrait shape kept. A stored size out of 100..8192, or a stored place off
// every display (as after unplugging a monitor), is not used. It covers the screen with
// --fullscreen, or when it did at the end of the last run.
engine::WindowPlace ChooseWindowPlace(const Options& options, const engine::PrefsStore& store,
                                      const std::vector<engine::ScreenArea>& areas);

// Keeps the window's place in the store, written in one batch when it changed, so a relaunch
// opens the window as it was left.
class WindowPlaceKeeper {
 public:
  explicit WindowPlaceKeeper(engine::PrefsStore& store) : store_(store) {}
  void Keep(const engine::WindowPlace& place);

 private:
  engine::PrefsStore& store_;
  std::optional<engine::WindowPlace> kept_;
};

}  // namespace app
