#include "tools/synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

// The correction that rounds off a jump of 2 at phase 0 over one sample on each side.
double PolyBlep(double phase, double step) {
  if (phase < step) {
    const double x = phase / step;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - step) {
    const double x = (phase - 1.0) / step;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

double Sample(Wave wave, double phase, double step, double duty) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2.0 * std::numbers::pi * phase);
    case Wave::Saw:
      return 2.0 * phase - 1.0 - PolyBlep(phase, step);
    case Wave::Square: {
      double value = phase < duty ? 1.0 : -1.0;
      value += PolyBlep(phase, step);
      value -= PolyBlep(std::fmod(phase + 1.0 - duty, 1.0), step);
      // A narrow pulse carries a constant offset; taking it out keeps the file centred.
      return value - (2.0 * duty - 1.0);
    }
    case Wave::Triangle: {
      // Shifted a quarter period so it starts at zero, rising.
      const double shifted = std::fmod(phase + 0.25, 1.0);
      return 1.0 - 4.0 * std::abs(shifted - 0.5);
    }
  }
  return 0.0;
}

}  // namespace

Signal Tone(Wave wave, double seconds, const Curve& frequency, double duty) {
  Signal signal(Samples(seconds));
  double phase = 0.0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double step = std::clamp(frequency(Seconds(i)) / kSampleRate, 1e-6, 0.45);
    signal[i] = static_cast<float>(Sample(wave, phase, step, duty));
    phase += step;
    phase -= std::floor(phase);
  }
  return signal;
}

Signal Tone(Wave wave, double seconds, double frequency, double duty) {
  return Tone(
      wave, seconds, [frequency](double) { return frequency; }, duty);
}

double Glide(double from, double to, double t, double seconds) {
  return from * std::pow(to / from, std::clamp(t / seconds, 0.0, 1.0));
}

double NoteHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

}  // namespace synth
