/*
 * Shapes the tone of signals with a two-pole filter, one sample at a time. Tune turns a corner and
 * Q into coefficients, and Process applies them while carrying two state values from sample to
 * sample. Each Filtered call runs its copy through one fresh filter; the curve version retunes
 * before each sample, the fixed one only in the constructor.
 */
#include "tools/synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

Biquad::Biquad(Kind kind, double frequency, double q) : kind_(kind) { Tune(frequency, q); }

void Biquad::Tune(double frequency, double q) {
  // The clamp keeps the corner above zero and below half the sample rate: 30000 Hz is tuned as
  // 19845 Hz.
  const double w0 = 2.0 * std::numbers::pi * std::clamp(frequency, 10.0, 0.45 * kSampleRate) / kSampleRate;
  const double cosine = std::cos(w0);
  const double alpha = std::sin(w0) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  switch (kind_) {
    case Kind::LowPass:
      b0_ = (1.0 - cosine) / 2.0;
      b1_ = 1.0 - cosine;
      b2_ = b0_;
      break;
    case Kind::HighPass:
      b0_ = (1.0 + cosine) / 2.0;
      b1_ = -(1.0 + cosine);
      b2_ = b0_;
      break;
    case Kind::BandPass:
      b0_ = alpha;
      b1_ = 0.0;
      b2_ = -alpha;
      break;
  }
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ = -2.0 * cosine / a0;
  a2_ = (1.0 - alpha) / a0;
}

float Biquad::Process(float input) {
  // Transposed direct form II: two state values, well behaved while the corner moves.
  const double output = b0_ * input + z1_;
  // z1_ comes first because it needs z2_ as the previous sample left it.
  z1_ = b1_ * input - a1_ * output + z2_;
  z2_ = b2_ * input - a2_ * output;
  return static_cast<float>(output);
}

Signal Filtered(Signal signal, Biquad::Kind kind, const Curve& frequency, double q) {
  Biquad filter(kind, frequency(0.0), q);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    filter.Tune(frequency(Seconds(i)), q);
    signal[i] = filter.Process(signal[i]);
  }
  return signal;
}

Signal Filtered(Signal signal, Biquad::Kind kind, double frequency, double q) {
  Biquad filter(kind, frequency, q);
  for (float& sample : signal) sample = filter.Process(sample);
  return signal;
}

}  // namespace synth
