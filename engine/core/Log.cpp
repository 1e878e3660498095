#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {
Log::Capture* activeCapture = nullptr;
std::string& ProgramName() {
  static std::string name;
  return name;
}
}  // namespace

void Log::Debug(std::string_view text) { Write(Level::Debug, text); }
void Log::Info(std::string_view text) { Write(Level::Info, text); }
void Log::Error(std::string_view text) { Write(Level::Error, text); }

void Log::SetProgramName(std::string_view name) { ProgramName() = name; }

std::string Log::Prefix() { return ProgramName().empty() ? std::string() : ProgramName() + ": "; }

void Log::Write(Level level, std::string_view text) {
  if (activeCapture != nullptr) {
    activeCapture->lines_.push_back({level, std::string(text)});
    return;
  }
  static const bool debugShown = std::getenv("TIDEPAW_DEBUG_LOG") != nullptr;
  if (level == Level::Debug && !debugShown) return;
  const std::string prefix = Prefix();
  std::fprintf(stderr, "%s%.*s\n", prefix.c_str(), static_cast<int>(text.size()), text.data());
}

Log::Capture::Capture() : previous_(activeCapture) { activeCapture = this; }
Log::Capture::~Capture() { activeCapture = previous_; }

std::vector<std::string> Log::Capture::Errors() const {
  std::vector<std::string> out;
  for (const auto& line : lines_)
    if (line.level == Level::Error) out.push_back(line.text);
  return out;
}

std::vector<std::string> Log::Capture::Infos() const {
  std::vector<std::string> out;
  for (const auto& line : lines_)
    if (line.level == Level::Info) out.push_back(line.text);
  return out;
}

std::vector<std::string> Log::Capture::Debugs() const {
  std::vector<std::string> out;
  for (const auto& line : lines_)
    if (line.level == Level::Debug) out.push_back(line.text);
  return out;
}

bool Log::Capture::Contains(std::string_view text) const {
  for (const auto& line : lines_)
    if (line.text.find(text) != std::string::npos) return true;
  return false;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace engine
