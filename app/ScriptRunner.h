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

// Plays a script against a session, one command a line ('#' starts a comment), each through the
// frame function: the commands and how a line reads are in ScriptCommands.h.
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
