#include "app/WindowPlacement.h"

#include <algorithm>

#include "game/StoreKeys.h"
#include "game/items/StoredValues.h"

namespace app {
namespace {

namespace keys = game::store_keys;

// The window system's title bar and border are outside the window's size; leave room for them.
constexpr int kFrameRoom = 48;
// A window shows on a display when at least this much of it, each way, lies on the display.
constexpr int kLeastShown = 100;
constexpr int kLeastSide = 100;
constexpr int kMostSide = 8192;

bool Overlaps(const engine::ScreenArea& area, int x, int y, int width, int height) {
  const int across = std::min(x + width, area.x + area.width) - std::max(x, area.x);
  const int down = std::min(y + height, area.y + area.height) - std::max(y, area.y);
  return across >= std::min(width, kLeastShown) && down >= std::min(height, kLeastShown);
}

// Shrinks the size, keeping its shape, until it fits in the area with room for the frame.
void FitInto(const engine::ScreenArea& area, engine::WindowPlace& place) {
  const float room = static_cast<float>(std::max(kLeastSide, area.height - kFrameRoom));
  const float scale = std::min({1.0f, static_cast<float>(area.width) / place.width, room / place.height});
  place.width = std::max(kLeastSide, static_cast<int>(place.width * scale));
  place.height = std::max(kLeastSide, static_cast<int>(place.height * scale));
}

}  // namespace

engine::WindowPlace ChooseWindowPlace(const Options& options, const engine::PrefsStore& store,
                                      const std::vector<engine::ScreenArea>& areas) {
  const game::StoredValues stored(store);
  engine::WindowPlace place;
  place.width = options.windowWidth;
  place.height = options.windowHeight;
  place.fullscreen = options.fullscreen || stored.Choice(keys::kFullscreen, {0, 1}, 0) == 1;
  const std::optional<int> width = stored.Within(keys::kWindowWidth, kLeastSide, kMostSide);
  const std::optional<int> height = stored.Within(keys::kWindowHeight, kLeastSide, kMostSide);
  const bool storedSize = !options.windowSizeGiven && width && height;
  if (storedSize) {
    place.width = *width;
    place.height = *height;
  }
  const std::optional<int> x = stored.Int(keys::kWindowX);
  const std::optional<int> y = stored.Int(keys::kWindowY);
  const engine::ScreenArea* on = nullptr;
  if (x && y) {
    const auto found = std::find_if(areas.begin(), areas.end(), [&](const engine::ScreenArea& area) {
      return Overlaps(area, *x, *y, place.width, place.height);
    });
    if (found != areas.end()) {
      on = &*found;
      place.x = *x;
      place.y = *y;
    }
  }
  if (on == nullptr && !areas.empty()) on = &areas.front();
  // A size the player asked for on the command line is taken as it is, even larger than the screen.
  if (on != nullptr && !options.windowSizeGiven) FitInto(*on, place);
  return place;
}

void WindowPlaceKeeper::Keep(const engine::WindowPlace& place) {
  if (kept_ == place) return;
  kept_ = place;
  const auto batch = store_.BeginBatch();
  if (place.x && place.y) {
    store_.SetInt(keys::kWindowX, *place.x);
    store_.SetInt(keys::kWindowY, *place.y);
  }
  store_.SetInt(keys::kWindowWidth, place.width);
  store_.SetInt(keys::kWindowHeight, place.height);
  store_.SetInt(keys::kFullscreen, place.fullscreen ? 1 : 0);
}

}  // namespace app
