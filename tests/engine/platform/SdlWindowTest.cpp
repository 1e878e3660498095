#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Input.h"
#include "engine/platform/SdlWindow.h"

namespace engine {

// Found by the vector comparisons below through the sample's own namespace.
bool operator==(const PointerSample& a, const PointerSample& b) {
  // Coordinates are compared without a tolerance, so the tests use fractions that come out whole,
  // such as 0.25 of 640 = 160.
  return a.id == b.id && a.phase == b.phase && a.x == b.x && a.y == b.y;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the sample's
// namespace.
void PrintTo(const PointerSample& s, std::ostream* out) {
  *out << "{" << s.id << " " << static_cast<int>(s.phase) << " " << s.x << "," << s.y << "}";
}

}  // namespace engine

namespace {

using engine::PointerPhase;
using engine::PointerSample;
using engine::SdlWindow;

// SDL_Event is a union, so only the member that belongs to the event type may be filled in.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    // The left button is marked as held even for the hovering case, which expects no sample: the
    // window has to go by the press it saw, not by this mask.
    event.motion.state = SDL_BUTTON_LMASK;
  } else {
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
  }
  return event;
}

SDL_Event KeyDown(SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = code;
  event.key.keysym.mod = mod;
  event.key.repeat = repeat;
  return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = 7;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event Window(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    window_ = SdlWindow::Open(engine::WindowPlace::Centred(360, 640), "test");
    ASSERT_NE(window_, nullptr);
    // Whatever the window said on opening is not part of a test.
    window_->PumpEvents(platform_);
    platform_.input.BeginFrame();
  }

  std::vector<PointerSample> Pump(const std::vector<SDL_Event>& events) {
    // Each event is copied because SDL_PushEvent takes a pointer to non-const; SDL then keeps its
    // own copy in the queue.
    for (SDL_Event event : events) SDL_PushEvent(&event);
    EXPECT_TRUE(window_->PumpEvents(platform_));
    // Samples gathered by the pump become readable only once a frame begins, so this follows it.
    platform_.input.BeginFrame();
    return platform_.input.FrameSamples();
  }

  engine::Platform platform_;
  std::unique_ptr<SdlWindow> window_;
};

TEST_F(SdlWindowTest, TheIconIsDrawnFromTheGamesSvgAndAFileThatCannotBeDrawnIsOneErrorLine) {
  engine::Log::Capture log;
  window_->SetIcon(std::filesystem::path(TIDEPAW_CONTENT_DIR) / "icon.svg");
  EXPECT_TRUE(log.Errors().empty());
  window_->SetIcon("/no/such/icon.svg");
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("/no/such/icon.svg"), std::string::npos);
}

TEST_F(SdlWindowTest, FirstPumpMeasuresTheDisplay) {
  // The pump in SetUp has already done the measuring.
  EXPECT_EQ(platform_.display.pixelWidth, 360);
  EXPECT_EQ(platform_.display.pixelHeight, 640);
  EXPECT_FLOAT_EQ(platform_.display.density, 1.0f);
}

TEST_F(SdlWindowTest, ResizingUpdatesTheDisplay) {
  SDL_SetWindowSize(window_->Handle(), 400, 720);
  // No events are passed in: what SDL queued for the resize itself must be enough. The finger
  // below at half of each side then lands on 200, 360.
  Pump({});
  EXPECT_EQ(platform_.display.pixelWidth, 400);
  EXPECT_EQ(platform_.display.pixelHeight, 720);
  // Fingers are placed on the new size.
  EXPECT_EQ(Pump({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)}),
            (std::vector<PointerSample>{{1, PointerPhase::Down, 200, 360}}));
}

TEST_F(SdlWindowTest, TheWindowIsNeverMadeSmallerThanTheMinimum) {
  SDL_SetWindowSize(window_->Handle(), 200, 300);
  Pump({});
  EXPECT_EQ(platform_.display.pixelWidth, SdlWindow::kMinimumWidth);
  EXPECT_EQ(platform_.display.pixelHeight, SdlWindow::kMinimumHeight);
}

TEST_F(SdlWindowTest, OnlyAPressedLeftMouseButtonIsAPointer) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<PointerSample> samples;
  };
  const Case cases[] = {
      {"press, drag, release",
       {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), Mouse(SDL_MOUSEMOTION, 15, 25), Mouse(SDL_MOUSEBUTTONUP, 30, 40)},
       {{0, PointerPhase::Down, 10, 20}, {0, PointerPhase::Move, 15, 25}, {0, PointerPhase::Up, 30, 40}}},
      {"hovering", {Mouse(SDL_MOUSEMOTION, 15, 25)}, {}},
      {"moving after release",
       {Mouse(SDL_MOUSEBUTTONDOWN, 1, 2), Mouse(SDL_MOUSEBUTTONUP, 1, 2), Mouse(SDL_MOUSEMOTION, 5, 5)},
       {{0, PointerPhase::Down, 1, 2}, {0, PointerPhase::Up, 1, 2}}},
      {"right button",
       {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEMOTION, 15, 25),
        Mouse(SDL_MOUSEBUTTONUP, 10, 20, SDL_BUTTON_RIGHT)},
       {}},
      {"release with no press", {Mouse(SDL_MOUSEBUTTONUP, 10, 20)}, {}},
      {"a touch passed off as the mouse",
       {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        Mouse(SDL_MOUSEBUTTONUP, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
       {}},
  };
  // The cases share one window, so each must end with the left button up; otherwise the next
  // case's motion would count as a drag.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Pump(c.events), c.samples);
  }
}

TEST_F(SdlWindowTest, FingersGetSmallIdsThatAreReused) {
  // Finger 100 becomes 1 and finger 200 becomes 2. Mouse samples use 0, so the two kinds do not
  // clash.
  EXPECT_EQ(Pump({Finger(SDL_FINGERDOWN, 100, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 200, 0.0f, 1.0f),
                  Finger(SDL_FINGERMOTION, 100, 0.25f, 0.5f)}),
            (std::vector<PointerSample>{{1, PointerPhase::Down, 180, 160},
                                        {2, PointerPhase::Down, 0, 640},
                                        {1, PointerPhase::Move, 90, 320}}));
  // The first finger's number goes to the next finger down; the second keeps its own.
  EXPECT_EQ(
      Pump({Finger(SDL_FINGERUP, 100, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 300, 1.0f, 0.0f),
            Finger(SDL_FINGERUP, 200, 0.0f, 1.0f)}),
      (std::vector<PointerSample>{
          {1, PointerPhase::Up, 90, 320}, {1, PointerPhase::Down, 360, 0}, {2, PointerPhase::Up, 0, 640}}));
  // A finger that came down before the window saw it.
  EXPECT_EQ(Pump({Finger(SDL_FINGERMOTION, 999, 0.5f, 0.5f), Finger(SDL_FINGERUP, 999, 0.5f, 0.5f)}),
            std::vector<PointerSample>{});
}

TEST_F(SdlWindowTest, SoundPausesWhileTheWindowIsAwayAndIdleWhileUnseen) {
  struct Case {
    const char* name;
    std::vector<Uint8> events;
    bool paused;
    bool idle;
  };
  // Focus and visibility are tracked apart: losing either pauses the sound, but only an unseen
  // window is idle. The last row restores the window without its focus, so it is paused and not
  // idle.
  const Case cases[] = {
      {"focus lost", {SDL_WINDOWEVENT_FOCUS_LOST}, true, false},
      {"focus back", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, false, false},
      {"minimised", {SDL_WINDOWEVENT_MINIMIZED}, true, true},
      {"restored", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, false, false},
      {"hidden", {SDL_WINDOWEVENT_HIDDEN}, true, true},
      {"shown again", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, false, false},
      {"restored but still out of focus",
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
       true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SDL_Event> events;
    for (Uint8 what : c.events) events.push_back(Window(what));
    Pump(events);
    EXPECT_EQ(platform_.NullAudio().Paused(), c.paused);
    EXPECT_EQ(window_->IsIdle(), c.idle);
    // Undoes all three kinds of absence, so the next case starts with the window in view and in
    // focus.
    Pump({Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_RESTORED),
          Window(SDL_WINDOWEVENT_SHOWN)});
  }
}

TEST_F(SdlWindowTest, KeysTheGameAnswersArePressesOnceEachWithAltAndOthersAreNotReported) {
  Pump({KeyDown(SDLK_ESCAPE), KeyDown(SDLK_RETURN, KMOD_LALT), KeyDown(SDLK_F11, KMOD_NONE, 1),
        KeyDown(SDLK_a), KeyDown(SDLK_KP_ENTER), KeyDown(SDLK_F11)});
  std::vector<std::pair<engine::Key, bool>> keys;
  for (const engine::KeyPress& press : platform_.input.FrameKeys()) keys.emplace_back(press.key, press.alt);
  const std::vector<std::pair<engine::Key, bool>> expected{{engine::Key::Escape, false},
                                                           {engine::Key::Enter, true},
                                                           {engine::Key::Enter, false},
                                                           {engine::Key::F11, false}};
  EXPECT_EQ(keys, expected);
  // A frame later they are gone: each press is answered once.
  Pump({});
  EXPECT_TRUE(platform_.input.FrameKeys().empty());
}

TEST_F(SdlWindowTest, ThePlaceIsTheWindowsSizeAndFullscreenIsAskedOfTheWindow) {
  const engine::WindowPlace place = window_->Place();
  EXPECT_EQ(place.width, 360);
  EXPECT_EQ(place.height, 640);
  EXPECT_FALSE(place.fullscreen);
  window_->SetFullscreen(true);
  EXPECT_TRUE(window_->IsFullscreen());
  EXPECT_TRUE(window_->Place().fullscreen);
  EXPECT_EQ(window_->Place().width, 360) << "the place kept is the window's own, for leaving fullscreen";
  window_->SetFullscreen(false);
  EXPECT_FALSE(window_->IsFullscreen());
}

TEST_F(SdlWindowTest, ClosingTheWindowEndsThePump) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // Called directly because the Pump helper expects the window to stay open.
  EXPECT_FALSE(window_->PumpEvents(platform_));
}

}  // namespace
