#include "app/ScriptCommandRun.h"

#include <cmath>

#include "app/GameSession.h"

namespace app::script {

CommandRun& CommandRun::operator=(CommandRun&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

CommandRun::~CommandRun() {
  if (handle_) handle_.destroy();
}

void CommandRun::Resume() {
  handle_.promise().framesWanted = 0;
  handle_.resume();
}

long FramesIn(double seconds) { return std::lround(seconds / kFrame); }

CommandRun Finished(std::string failure) { co_return failure; }

}  // namespace app::script
