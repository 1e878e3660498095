#pragma once

#include <iostream>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/FrameLoop.h"
#include "app/ScriptArguments.h"
#include "app/ScriptCommandRun.h"
#include "app/ScriptPlay.h"

namespace app {

class GameSession;

// Plays a script against a session, one command a line ('#' starts a comment):
//   tap PATH                    press and release on an object's on-screen place (world object or element)
//   tap-at X Y                  press and release at a world point
//   drag PATH PATH              press on the first, move in steps, release on the second
//   wait SECONDS                frames of 1/60 s of game time (at most an hour)
//   frames N
//   expect-count ITEM N [KEY]   units of ITEM saved under the container key KEY (the bag without it)
//   wait-for-count ITEM N SECONDS  frames until the bag holds N units of ITEM, failing after SECONDS
//   expect-pref KEY VALUE
//   expect-active PATH true|false
//   expect-near PATH X Y        the object stands within 0.3 of the world point
//   expect-text PATH TEXT       the object's text as shown (after the locale) is the rest of the line
//   open-window PATH            open the window of the object's UIWindowBehaviour, as its button would
//   screenshot FILE             the current frame, software-rendered, as PNG
//   set-pref KEY VALUE          write a preference (an int when VALUE is one), to set up a play
//   set-clock YYYY-MM-DD HH:MM  set the local wall clock the game reads; it stays set over restarts
//   clock +SECONDS              move the wall clock on
//   expect-clock YYYY-MM-DD HH:MM  the wall clock the game reads shows that minute
//   expect-event NAME           the analytics event NAME was reported after the one expected last
//                               (waiting up to 120 frames for the provider's check to answer)
//   restart                     tear the scene down and build it again on the same store
//   ads OUTCOME                 the advert provider: fill (back online, loads fill), fail (the next
//                               load fails), offline (every load fails), skip (the next advert is
//                               closed early); or load, show: the scene's rewarded advert does so
//   expect-ad WHAT VALUE        loaded true|false, rewards N (views that reported their reward),
//                               loads N (loads asked of the provider), showing true|false
// A path is "Top/Child/..."; "Name[k]" picks the k-th child of that name (from 0), for copies. A
// path that begins "**/Name" starts at the first active object of that name anywhere in the scene.
// ITEM may hold spaces ("Stone Block"); so may the last argument of expect-pref, expect-text,
// set-pref and screenshot. A command with a word too many, a number that is not finite or past its
// bound, and a line longer than 4096 bytes are failures.
class ScriptRunner : public FrameSource {
 public:
  using Screenshot = script::Screenshot;

  ScriptRunner(GameSession& session, Screenshot screenshot);
  ~ScriptRunner() override;

  // Plays `script` from its first line; a failure is written to `report` as "FILE:LINE: what
  // failed" and ends the play. The stream and the report must outlive the play.
  void Start(std::istream& script, std::string name, std::ostream& report = std::cerr);
  // The play's lines up to the next frame a command asks for: they are that frame's input.
  FrameStart BeginFrame() override;
  // A command waiting on another thread gets a moment of real time between its frames.
  void Pace() override;
  // 0 while no line has failed, 1 after a failure.
  int ExitCode() const { return state_ == State::Failed ? 1 : 0; }

  // Start, then the whole play, frame by frame through the desktop loop; answers ExitCode().
  int Run(std::istream& script, const std::string& name, std::ostream& report = std::cerr);

 private:
  enum class State { Playing, Passed, Failed };

  // Reads lines until one starts a command; false when the play ended or failed instead.
  bool StartNextCommand();
  // Reports the failure on the current line and ends the play; false.
  bool Fail(const std::string& failure);

  GameSession& session_;
  Screenshot screenshot_;
  std::unique_ptr<script::Play> play_;
  std::istream* script_ = nullptr;
  std::string name_;
  std::ostream* report_ = &std::cerr;
  int lineNumber_ = 0;
  State state_ = State::Passed;
  // The current line, the command in it, and the command's arguments, which point into it.
  std::string line_;
  std::string command_;
  std::optional<script::Arguments> args_;
  std::optional<script::CommandRun> running_;
  // Frames the running command asked for that have not run yet.
  long framesLeft_ = 0;
};

}  // namespace app
