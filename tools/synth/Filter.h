#pragma once

#include "tools/synth/Signal.h"

namespace synth {

// A two-pole filter after the well-known audio cookbook formulas. The band-pass peaks at 0 dB.
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };

  Biquad(Kind kind, double frequency, double q);
  // New corner frequency and Q; the filter's state carries over, so sweeps stay smooth.
  void Tune(double frequency, double q);
  float Process(float input);

 private:
  Kind kind_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

// The whole signal through a filter whose corner follows the curve; Q 0.707 is flat.
Signal Filtered(Signal signal, Biquad::Kind kind, const Curve& frequency, double q);
Signal Filtered(Signal signal, Biquad::Kind kind, double frequency, double q);

}  // namespace synth
