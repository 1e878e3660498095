#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/WindowPlacement.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace {

// A laptop's screen less its task bar, and a second monitor to its right.
const std::vector<engine::ScreenArea> kLaptop{{0, 0, 1366, 740}};
const std::vector<engine::ScreenArea> kTwoScreens{{0, 0, 1366, 740}, {1366, 0, 1920, 1040}};

struct Stored {
  std::optional<int> x, y, width, height, fullscreen;
};

engine::WindowPlace Choose(const Stored& stored, const std::vector<engine::ScreenArea>& areas,
                           app::Options options = {}) {
  engine::MemoryPrefsStore store;
  const auto put = [&](const char* key, std::optional<int> value) {
    if (value) store.SetInt(key, *value);
  };
  put("windowX", stored.x);
  put("windowY", stored.y);
  put("windowWidth", stored.width);
  put("windowHeight", stored.height);
  put("fullscreen", stored.fullscreen);
  return app::ChooseWindowPlace(options, store, areas);
}

std::string Describe(const engine::WindowPlace& place) {
  const std::string at =
      place.x && place.y ? std::to_string(*place.x) + "," + std::to_string(*place.y) : std::string("centred");
  return std::to_string(place.width) + "x" + std::to_string(place.height) + " " + at +
         (place.fullscreen ? " fullscreen" : "");
}

TEST(WindowPlacement, TheWindowOpensAsItWasLeftWithinWhatTheScreensCanShow) {
  struct Case {
    const char* name;
    Stored stored;
    std::vector<engine::ScreenArea> areas;
    std::string place;
    int errors;
  };
  const Case cases[] = {
      // 960 tall does not fit 740 less the title bar: 692 tall, the portrait shape kept.
      {"first start on a laptop", {}, kLaptop, "389x692 centred", 0},
      {"first start on a tall screen", {}, {{0, 0, 1920, 1160}}, "540x960 centred", 0},
      {"first start with no display answering", {}, {}, "540x960 centred", 0},
      {"left as it was", {100, 20, 400, 600, 0}, kLaptop, "400x600 100,20", 0},
      {"left on the second monitor", {2000, 100, 540, 960, 0}, kTwoScreens, "540x960 2000,100", 0},
      {"the second monitor is gone", {2000, 100, 540, 960, 0}, kLaptop, "389x692 centred", 0},
      {"partly off the right edge", {1200, 20, 400, 600, 0}, kLaptop, "400x600 1200,20", 0},
      {"all but a sliver off the top", {100, -560, 400, 600, 0}, kLaptop, "400x600 centred", 0},
      {"all but a sliver off the left", {-380, 20, 400, 600, 0}, kLaptop, "400x600 centred", 0},
      {"left covering the screen", {100, 20, 400, 600, 1}, kLaptop, "400x600 100,20 fullscreen", 0},
      {"a size too small to be one", {100, 20, 40, 600, 0}, kLaptop, "389x692 100,20", 1},
      {"a size too large to be one", {100, 20, 400, 90000, 0}, kLaptop, "389x692 100,20", 1},
      {"fullscreen 7", {100, 20, 400, 600, 7}, kLaptop, "400x600 100,20", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Log::Capture log;
    EXPECT_EQ(Describe(Choose(c.stored, c.areas)), c.place);
    EXPECT_EQ(static_cast<int>(log.Errors().size()), c.errors);
  }
}

TEST(WindowPlacement, TheCommandLineWinsOverWhatWasLeft) {
  app::Options options;
  options.windowWidth = 1600;
  options.windowHeight = 1200;
  options.windowSizeGiven = true;
  // Asked for by name: taken as it is, even larger than the screen, where the window was left.
  EXPECT_EQ(Describe(Choose({100, 20, 400, 600, 0}, kLaptop, options)), "1600x1200 100,20");
  app::Options fullscreen;
  fullscreen.fullscreen = true;
  EXPECT_EQ(Describe(Choose({100, 20, 400, 600, 0}, kLaptop, fullscreen)), "400x600 100,20 fullscreen");
}

TEST(WindowPlacement, TheKeeperWritesAChangedPlaceInOneBatchAndAnUnchangedOneNotAgain) {
  engine::MemoryPrefsStore store;
  app::WindowPlaceKeeper keeper(store);
  engine::WindowPlace place = engine::WindowPlace::Centred(400, 600);
  place.x = 30;
  place.y = 40;
  keeper.Keep(place);
  EXPECT_EQ(store.GetInt("windowX"), 30);
  EXPECT_EQ(store.GetInt("windowY"), 40);
  EXPECT_EQ(store.GetInt("windowWidth"), 400);
  EXPECT_EQ(store.GetInt("windowHeight"), 600);
  EXPECT_EQ(store.GetInt("fullscreen"), 0);
  store.SetInt("windowWidth", 1);
  keeper.Keep(place);
  EXPECT_EQ(store.GetInt("windowWidth"), 1);
  place.fullscreen = true;
  keeper.Keep(place);
  EXPECT_EQ(store.GetInt("fullscreen"), 1);
  EXPECT_EQ(store.GetInt("windowWidth"), 400);
  EXPECT_EQ(Describe(app::ChooseWindowPlace({}, store, kLaptop)), "400x600 30,40 fullscreen");
}

}  // namespace
