#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace tidepaw_bench {

// The frame length of a 60 Hz display, the game's usual pace.
inline constexpr float kFrame = 1.0f / 60.0f;

// Sets an environment variable for one benchmark and puts back what was there before (or unsets
// it), so the benchmarks after it run in the environment they were started in.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_.c_str(), old_->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace tidepaw_bench
