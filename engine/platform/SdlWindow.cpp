#include "engine/platform/SdlWindow.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"

namespace engine {

namespace {

bool InitVideo() {
  // Without these SDL reports a touch a second time as the mouse, and the mouse as a touch; the
  // game would then see two pointers for one press.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_F11:
      return Key::F11;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    default:
      return std::nullopt;
  }
}

// Needs the video subsystem.
std::vector<ScreenArea> UsableAreas() {
  std::vector<ScreenArea> areas;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect rect;
    if (SDL_GetDisplayUsableBounds(i, &rect) == 0 && rect.w > 0 && rect.h > 0)
      areas.push_back({rect.x, rect.y, rect.w, rect.h});
  }
  return areas;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowPlace& place, const std::string& title) {
  return Open([&place](const std::vector<ScreenArea>&) { return place; }, title);
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const PlaceChooser& choose, const std::string& title) {
  if (!InitVideo()) {
    Log::Error(std::string("no window: the display could not be opened (") + SDL_GetError() + ")");
    return nullptr;
  }
  const WindowPlace place = choose(UsableAreas());
  const int x = place.x.value_or(SDL_WINDOWPOS_CENTERED);
  const int y = place.y.value_or(SDL_WINDOWPOS_CENTERED);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), x, y, place.width, place.height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    Log::Error(std::string("no window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
  auto opened = std::unique_ptr<SdlWindow>(new SdlWindow(window));
  opened->NoteWindowed();
  if (place.fullscreen) opened->SetFullscreen(true);
  return opened;
}

namespace {
// Big enough for a task switcher on a high-density screen; window managers scale it down.
constexpr int kIconSide = 128;
}  // namespace

SdlWindow::SdlWindow(SDL_Window* window) : window_(window) {}

void SdlWindow::SetIcon(const std::filesystem::path& svg) {
  SDL_RWops* in = SDL_RWFromFile(svg.c_str(), "rb");
  SDL_Surface* icon = in != nullptr ? IMG_LoadSizedSVG_RW(in, kIconSide, kIconSide) : nullptr;
  if (in != nullptr) SDL_RWclose(in);
  if (icon == nullptr) {
    Log::Error("the window icon " + Quoted(svg.string()) + " cannot be drawn: " + IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

SdlWindow::~SdlWindow() {
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::PumpEvents(Platform& platform) {
  if (!measured_) Remeasure(platform);
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Dispatch(event, platform);
  // quit_ is never cleared, so once the window is closed every later call returns false as well.
  return !quit_;
}

WindowPlace SdlWindow::Place() const {
  WindowPlace place = windowed_;
  place.fullscreen = IsFullscreen();
  return place;
}

bool SdlWindow::IsFullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::SetFullscreen(bool on) {
  if (on == IsFullscreen()) return;
  // The desktop's own mode: no mode switch, so leaving it gives back the desktop as it was.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Log::Error(std::string("the window cannot ") + (on ? "cover the screen: " : "leave fullscreen: ") +
               SDL_GetError());
}

void SdlWindow::NoteWindowed() {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if ((flags & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) return;
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
  windowed_.x = x;
  windowed_.y = y;
}

// With a null event SDL leaves what arrived in the queue, so the next PumpEvents still handles it.
void SdlWindow::WaitForEvent(int timeoutMs) const { SDL_WaitEventTimeout(nullptr, timeoutMs); }

Display SdlWindow::Measure() const {
  int windowWidth = 0;
  int windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  Display display;
  // The renderer's output is what drawing uses; before there is one, the window's pixels.
  SDL_Renderer* renderer = SDL_GetRenderer(window_);
  // SDL reports failure with a non-zero result, which falls back to the window's pixels just as a
  // missing renderer does.
  if (renderer == nullptr ||
      SDL_GetRendererOutputSize(renderer, &display.pixelWidth, &display.pixelHeight) != 0) {
    SDL_GetWindowSizeInPixels(window_, &display.pixelWidth, &display.pixelHeight);
  }
  // Pixels per window unit: 1080 pixels across a window 540 units wide give 2. A width of 0 gives
  // 1 instead of a division by zero.
  display.density = windowWidth > 0 ? static_cast<float>(display.pixelWidth) / windowWidth : 1.0f;
  return display;
}

void SdlWindow::Remeasure(Platform& platform) {
  display_ = Measure();
  platform.display = display_;
  measured_ = true;
}

void SdlWindow::Dispatch(const SDL_Event& event, Platform& platform) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      PushMouse(platform, PointerPhase::Down, event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION:
      // A mouse moving with no button down points at nothing yet, as a finger in the air would.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      PushMouse(platform, PointerPhase::Move, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_)
        break;
      mouseDown_ = false;
      PushMouse(platform, PointerPhase::Up, event.button.x, event.button.y);
      break;
    case SDL_KEYDOWN:
      PushKey(platform, event.key);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      PushFinger(platform, event.tfinger);
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window, platform);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      hidden_ = true;
      UpdatePause(platform);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      hidden_ = false;
      UpdatePause(platform);
      break;
    default:
      break;
  }
}

void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& event, Platform& platform) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      Remeasure(platform);
      NoteWindowed();
      return;
    case SDL_WINDOWEVENT_MOVED:
      NoteWindowed();
      return;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      break;
    case SDL_WINDOWEVENT_HIDDEN:
      hidden_ = true;
      break;
    case SDL_WINDOWEVENT_SHOWN:
      hidden_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    default:
      return;
  }
  UpdatePause(platform);
}

void SdlWindow::PushMouse(Platform& platform, PointerPhase phase, int x, int y) const {
  // Mouse events come in window units: at density 2, x = 100 becomes pixel 200.
  platform.input.Push({kMousePointer, phase, x * display_.density, y * display_.density});
}

void SdlWindow::PushKey(Platform& platform, const SDL_KeyboardEvent& event) const {
  // A held key repeats; the game answers a press once.
  if (event.repeat != 0) return;
  if (const std::optional<Key> key = KeyOf(event.keysym.sym))
    platform.input.PushKey({*key, (event.keysym.mod & KMOD_ALT) != 0});
}

void SdlWindow::PushFinger(Platform& platform, const SDL_TouchFingerEvent& event) {
  const auto key = std::make_pair(event.touchId, event.fingerId);
  auto found = fingers_.find(key);
  if (event.type == SDL_FINGERDOWN && found == fingers_.end()) {
    // Takes the lowest free number above the mouse's: with fingers 1 and 3 down, the next one gets
    // 2.
    int id = kMousePointer + 1;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const auto& finger) { return finger.second == id; }))
      ++id;
    found = fingers_.emplace(key, id).first;
  }
  // Motion or lifting of a finger whose press came before the window saw it has no pointer.
  if (found == fingers_.end()) return;
  const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                             : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                          : PointerPhase::Move;
  // SDL gives finger positions as fractions of the window, so 0.5 on a display 1080 pixels wide is
  // pixel 540.
  platform.input.Push({found->second, phase, event.x * display_.pixelWidth, event.y * display_.pixelHeight});
  // Erased only after the push, which still reads the pointer id through found.
  if (phase == PointerPhase::Up) fingers_.erase(found);
}

void SdlWindow::UpdatePause(Platform& platform) {
  const bool paused = minimised_ || hidden_ || !focused_;
  // The audio device hears only of changes, so losing focus and then being minimised pauses it
  // once.
  if (paused == paused_) return;
  paused_ = paused;
  platform.Audio().SetPaused(paused);
}

}  // namespace engine
