#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seedable random source of a run; a fixed seed replays a run exactly.
class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  // A uniform integer in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  // A uniform float in [min, max].
  float Range(float min, float max);

 private:
  std::mt19937 engine_;
};

}  // namespace engine
