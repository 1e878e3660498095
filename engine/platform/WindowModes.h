#pragma once

namespace engine {

// What the game may ask of the window it runs in, whatever shows it (a desktop window, a browser
// page). Without a window the stand-in below only remembers what was asked, so headless runs and
// tests see the same answers.
class WindowModes {
 public:
  virtual ~WindowModes() = default;
  virtual bool IsFullscreen() const = 0;
  virtual void SetFullscreen(bool on) = 0;
};

class NullWindowModes final : public WindowModes {
 public:
  bool IsFullscreen() const override { return fullscreen_; }
  void SetFullscreen(bool on) override { fullscreen_ = on; }

 private:
  bool fullscreen_ = false;
};

}  // namespace engine
