/*
 * Hashes names into seeds and turns a seeded engine's output into noise samples.
 */
#include "tools/synth/Noise.h"

namespace synth {

std::uint32_t Noise::SeedFor(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

float Noise::Next() {
  // 24 bits fit a float exactly, so results run from -1 to just below 1.
  const std::uint32_t bits = engine_() >> 8;
  return static_cast<float>(bits) / 8388608.0f - 1.0f;
}

Signal Noise::Render(double seconds) {
  Signal signal(Samples(seconds));
  for (float& sample : signal) sample = Next();
  return signal;
}

}  // namespace synth
