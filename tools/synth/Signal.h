#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;

// Mono samples at kSampleRate, full scale at +-1.
using Signal = std::vector<float>;
// A level or a frequency over time, t in seconds from the start of the sound.
using Curve = std::function<double(double t)>;

std::size_t Samples(double seconds);
double Seconds(std::size_t samples);
double DecibelsToGain(double decibels);
double GainToDecibels(double gain);

// Adds `part` into `into` from `at` seconds on, growing `into` when the part runs past its end.
void MixInto(Signal& into, const Signal& part, double at, double gain = 1.0);
void Shape(Signal& signal, const Curve& gain);
void Scale(Signal& signal, double gain);
// Linear ramps at both ends, so a sound never starts or stops on a jump.
void FadeEnds(Signal& signal, double fadeIn, double fadeOut);

float Peak(const Signal& signal);
double Rms(const Signal& signal);
// Scales the signal so its highest sample sits at `decibels` below full scale.
void ScaleToPeak(Signal& signal, double decibels);
Signal Normalised(Signal signal);

}  // namespace synth
