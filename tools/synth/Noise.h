#pragma once

#include <cstdint>
#include <random>
#include <string_view>

#include "tools/synth/Signal.h"

namespace synth {

// White noise from a fixed seed: the same seed gives the same samples on every machine, so the
// files do not change from run to run.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : engine_(seed) {}
  // A seed of its own for each sound, so one recipe's noise does not depend on another's.
  static std::uint32_t SeedFor(std::string_view name);

  float Next();
  Signal Render(double seconds);

 private:
  // The engine's output is fixed by the standard; the library's distributions are not.
  std::mt19937 engine_;
};

}  // namespace synth
