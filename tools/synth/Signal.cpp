/*
 * Converts between seconds and samples and between decibels and gain, and mixes, shapes and
 * measures whole buffers. The editing functions work in place, while Normalised changes and
 * returns its own copy. ScaleToPeak joins the two sides: it measures with Peak, then applies one
 * gain through Scale.
 */
#include "tools/synth/Signal.h"

#include <algorithm>
#include <cmath>

namespace synth {

// Rounds to the nearest sample: 0.0001 s is 4.41 samples and gives 4.
std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kSampleRate)); }
double Seconds(std::size_t samples) { return static_cast<double>(samples) / kSampleRate; }
double DecibelsToGain(double decibels) { return std::pow(10.0, decibels / 20.0); }
double GainToDecibels(double gain) { return 20.0 * std::log10(gain); }

void MixInto(Signal& into, const Signal& part, double at, double gain) {
  // `at` must not be negative, since the start is an unsigned index.
  const std::size_t start = Samples(at);
  if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0f);
  for (std::size_t i = 0; i < part.size(); ++i) into[start + i] += static_cast<float>(part[i] * gain);
}

void Shape(Signal& signal, const Curve& gain) {
  for (std::size_t i = 0; i < signal.size(); ++i)
    signal[i] = static_cast<float>(signal[i] * gain(Seconds(i)));
}

void Scale(Signal& signal, double gain) {
  for (float& sample : signal) sample = static_cast<float>(sample * gain);
}

void FadeEnds(Signal& signal, double fadeIn, double fadeOut) {
  // A ramp longer than the signal is cut to its length; one of zero samples skips its loop, so
  // nothing is divided by zero.
  const std::size_t in = std::min(Samples(fadeIn), signal.size());
  const std::size_t out = std::min(Samples(fadeOut), signal.size());
  for (std::size_t i = 0; i < in; ++i) signal[i] *= static_cast<float>(i) / static_cast<float>(in);
  // Counts back from the last sample, which becomes 0: with four samples the closing gains are
  // 0.75, 0.5, 0.25, 0.
  for (std::size_t i = 0; i < out; ++i)
    signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

float Peak(const Signal& signal) {
  float peak = 0.0f;
  for (float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Rms(const Signal& signal) {
  if (signal.empty()) return 0.0;
  double sum = 0.0;
  for (float sample : signal) sum += static_cast<double>(sample) * sample;
  return std::sqrt(sum / static_cast<double>(signal.size()));
}

void ScaleToPeak(Signal& signal, double decibels) {
  const float peak = Peak(signal);
  // Silence has no peak to divide by and stays unchanged.
  if (peak > 0.0f) Scale(signal, DecibelsToGain(decibels) / peak);
}

Signal Normalised(Signal signal) {
  ScaleToPeak(signal, 0.0);
  return signal;
}

}  // namespace synth
