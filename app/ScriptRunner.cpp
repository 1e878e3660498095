#include "app/ScriptRunner.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>
#include <utility>

#include "app/GameSession.h"
#include "app/ScriptCommands.h"

namespace app {
namespace {

using script::Quoted;
using script::Trim;

// A script line longer than this is not a command but a wrong file (a binary, /dev/zero).
constexpr std::size_t kMaxLine = 4096;

enum class LineRead { Line, End, TooLong };

// Reads up to the next newline, never more than kMaxLine bytes of it.
LineRead ReadLine(std::istream& in, std::string& line) {
  line.clear();
  // Kept as an int, since a char could not tell the end of the stream from a byte of 0xFF.
  for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
    if (c == '\n') return LineRead::Line;
    // Tested after the newline, so a line of exactly kMaxLine bytes is still accepted.
    if (line.size() == kMaxLine) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
  // A last line without a newline still counts as a line, and the next call answers End. An empty
  // line in the middle has already been answered as Line above, so it does not end the script.
  return line.empty() ? LineRead::End : LineRead::Line;
}

}  // namespace

ScriptRunner::ScriptRunner(GameSession& session, Screenshot screenshot)
    : session_(session), screenshot_(std::move(screenshot)) {}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::Start(std::istream& script, std::string name, std::ostream& report) {
  play_ = std::make_unique<script::Play>(session_, screenshot_);
  script_ = &script;
  name_ = std::move(name);
  report_ = &report;
  lineNumber_ = 0;
  running_.reset();
  framesLeft_ = 0;
  state_ = State::Playing;
}

FrameStart ScriptRunner::BeginFrame() {
  while (state_ == State::Playing) {
    if (framesLeft_ > 0) {
      --framesLeft_;
      return {FrameStart::Kind::Run, kFrame};
    }
    if (!running_ && !StartNextCommand()) break;
    running_->Resume();
    if (running_->Done()) {
      if (!running_->Failure().empty()) Fail(command_ + ": " + running_->Failure());
      running_.reset();
    } else {
      framesLeft_ = running_->FramesWanted();
    }
  }
  return {FrameStart::Kind::Over};
}

void ScriptRunner::Pace() {
  if (running_ && running_->Paced()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

int ScriptRunner::Run(std::istream& script, const std::string& name, std::ostream& report) {
  Start(script, name, report);
  RunFrames(session_, *this);
  return ExitCode();
}

bool ScriptRunner::StartNextCommand() {
  for (;;) {
    ++lineNumber_;
    const LineRead read = ReadLine(*script_, line_);
    if (read == LineRead::End && !script_->bad()) {
      state_ = State::Passed;
      return false;
    }
    if (read == LineRead::End) return Fail("the script could not be read past this line");
    if (read == LineRead::TooLong)
      return Fail("the line is longer than " + std::to_string(kMaxLine) + " bytes");
    command_ = Trim(std::string_view(line_).substr(0, line_.find('#')));
    if (command_.empty()) continue;
    const std::size_t space = std::min(command_.find_first_of(" \t"), command_.size());
    const std::string verb = command_.substr(0, space);
    const script::Command* command = script::FindCommand(verb);
    if (command == nullptr) return Fail("unknown command " + Quoted(verb));
    args_.emplace(std::string_view(command_).substr(space));
    const std::string usage(command->usage);
    const script::Arity arity = script::ArityOf(usage);
    if (args_->Size() < arity.least) return Fail(verb + " needs " + usage);
    if (args_->Size() > arity.most)
      return Fail(verb + " takes " + (usage.empty() ? "nothing" : usage) + ": " +
                  Quoted(args_->Rest(arity.most)) + " is too many");
    running_.emplace(command->handler(*play_, *args_));
    return true;
  }
}

bool ScriptRunner::Fail(const std::string& failure) {
  *report_ << name_ << ":" << lineNumber_ << ": " << failure << "\n";
  state_ = State::Failed;
  return false;
}

}  // namespace app
