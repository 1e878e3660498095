#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WindowModes.h"

namespace engine {

// A rectangle of the desktop, in the window system's coordinates (not drawing pixels).
struct ScreenArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Where a window stands and how large it is when not covering the screen, and whether it covers
// it. No position lets the window system centre it.
struct WindowPlace {
  std::optional<int> x;
  std::optional<int> y;
  int width = 540;
  int height = 960;
  bool fullscreen = false;

  // A window of that size wherever the window system puts it.
  static WindowPlace Centred(int width, int height) {
    WindowPlace place;
    place.width = width;
    place.height = height;
    return place;
  }
  bool operator==(const WindowPlace&) const = default;
};

// The game's window and its events. Pointer positions come in drawing pixels, the renderer's
// own coordinates, also on high-density screens. A finger is never also reported as the mouse,
// nor the mouse as a finger.
class SdlWindow final : public WindowModes {
 public:
  // The mouse is pointer 0; fingers are 1, 2, ... by the order they touch, a lifted finger's
  // number going to the next finger down.
  static constexpr int kMousePointer = 0;

  // The smallest the window may be made, in screen coordinates: a small phone's portrait, where
  // the interface's least text size still draws at a readable 10 pixels and above.
  static constexpr int kMinimumWidth = 320;
  static constexpr int kMinimumHeight = 480;

  // Chooses where a window opens from the part of each display that windows may use (without
  // task bars and docks); the list is empty when no display tells.
  using PlaceChooser = std::function<WindowPlace(const std::vector<ScreenArea>& usable)>;

  // A resizable high-density window at `place`, never smaller than the minimum. Null, with an
  // error line, when there is no display.
  static std::unique_ptr<SdlWindow> Open(const WindowPlace& place, const std::string& title);
  // The same, at the place `choose` picks once the displays are known. The displays are asked on
  // the same connection the window then uses: closing it in between would let a display server
  // with no other client reset under the window about to open.
  static std::unique_ptr<SdlWindow> Open(const PlaceChooser& choose, const std::string& title);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Gives the window the picture in the SVG file `svg`, drawn at a size window managers take for
  // title bars and task switchers. A file that cannot be drawn leaves SDL's own icon, after one
  // error line.
  void SetIcon(const std::filesystem::path& svg);
  // Handles every pending event: pointer samples into platform.input, size changes into
  // platform.display (on the first call too), pausing sound while the window is out of sight or
  // out of focus. False once the window was closed.
  bool PumpEvents(Platform& platform);
  // Minimised or hidden: nothing to draw, so the loop may wait for events instead of spinning.
  bool IsIdle() const { return minimised_ || hidden_; }
  // Sleeps until an event comes or the time is up.
  void WaitForEvent(int timeoutMs) const;
  // The drawing size in pixels and the density, as they are now.
  Display Measure() const;
  SDL_Window* Handle() const { return window_; }
  // Where the window is now; its place and size are those it had last when not covering the
  // screen, so leaving fullscreen after a relaunch gives back the window it was.
  WindowPlace Place() const;
  bool IsFullscreen() const override;
  void SetFullscreen(bool on) override;

 private:
  explicit SdlWindow(SDL_Window* window);

  void Dispatch(const SDL_Event& event, Platform& platform);
  void HandleWindowEvent(const SDL_WindowEvent& event, Platform& platform);
  void PushMouse(Platform& platform, PointerPhase phase, int x, int y) const;
  void PushFinger(Platform& platform, const SDL_TouchFingerEvent& event);
  void PushKey(Platform& platform, const SDL_KeyboardEvent& event) const;
  // Notes the window's place and size while it does not cover the screen.
  void NoteWindowed();
  void Remeasure(Platform& platform);
  void UpdatePause(Platform& platform);

  SDL_Window* window_;
  Display display_;
  WindowPlace windowed_;
  bool measured_ = false;
  bool quit_ = false;
  bool mouseDown_ = false;
  bool minimised_ = false;
  bool hidden_ = false;
  bool focused_ = true;
  bool paused_ = false;
  // Fingers down, by SDL's (device, finger) ids, to their pointer ids.
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
};

}  // namespace engine
