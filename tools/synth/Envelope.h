#pragma once

#include <algorithm>
#include <cmath>

namespace synth {

// Gain curves. A decay is given as the time a sound takes to fall by 60 dB, the usual measure of
// how long it is heard.

inline double Decay(double t, double seconds) { return std::exp(-6.907755 * t / seconds); }

// A linear rise over `attack`, then the decay.
inline double AttackDecay(double t, double attack, double decay) {
  return t < attack ? t / attack : Decay(t - attack, decay);
}

// Full level for `length` seconds with linear ramps inside both ends: a held note.
inline double Gate(double t, double length, double attack, double release) {
  if (t < 0.0 || t >= length) return 0.0;
  return std::min({1.0, t / attack, (length - t) / release});
}

// Full level until a linear ramp of `release` ends it at `length`: the tail of a struck note.
inline double Release(double t, double length, double release) {
  return std::clamp((length - t) / release, 0.0, 1.0);
}

}  // namespace synth
