#pragma once

#include <memory>

#include "app/Options.h"

namespace app {

// A run of the game as the options ask: in a window, headless, or a scripted play. Start builds
// it; each Frame() then runs one frame (input, update, draw, present) and returns, called by the
// desktop's loop (Run) or by a browser's frame callback; Finish ends the run.
class App {
 public:
  // Null when the run cannot start; the reason is on standard error and the exit code in
  // `exitCode`.
  static std::unique_ptr<App> Start(const Options& options, int& exitCode);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // One frame. Never blocks or sleeps; false once the run is over (then call Finish).
  bool Frame();
  // Between two frames on the desktop: a minimised window waits for events here, and a play
  // gives the game's worker threads a moment. Never inside a frame.
  void Pace();
  // What the run leaves behind (the screenshot, a headless run's bag on standard output), and
  // the process's exit code.
  int Finish();

 private:
  struct Parts;
  explicit App(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
};

// Runs the game as the options ask, frame after frame, and answers the process's exit code.
int Run(const Options& options);

// Makes a write past the file-size limit fail with an error the store reports, rather than end
// the process with SIGXFSZ and no word. Called first thing in main, before any store opens.
void SurviveFileSizeLimit();

}  // namespace app
