/*
 * Synthesises short sound effects from tones and filtered noise. Each recipe builds layers,
 * multiplies them by gain curves over time and mixes them at offsets in seconds; Effects lists the
 * recipes with a name and a level, and Render runs one and finishes it. Render sets the final peak
 * itself, so inside a recipe only the balance between layers matters, not the overall loudness.
 */
#include "tools/synth/Effects.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "tools/synth/Envelope.h"
#include "tools/synth/Filter.h"
#include "tools/synth/Oscillator.h"

namespace synth {
namespace {

using Kind = Biquad::Kind;

// In decibels. An effect's own level is added to it, so "tap" at -12 ends up with a peak of -15.
constexpr double kEffectPeak = -3.0;
// About one over the square root of two, the value at which a second-order low-pass or high-pass
// has no resonant bump at its corner.
constexpr double kFlatQ = 0.707;
constexpr double kTailRamp = 0.008;

// The arguments are MIDI note numbers, which count semitones: 72 to 84 is one octave.
const double C5 = NoteHz(72);
const double E5 = NoteHz(76);
const double G5 = NoteHz(79);
const double C6 = NoteHz(84);

// Captures by value, as do the curves below, because the returned curve is used after this call
// has ended.
Curve Steady(double frequency) {
  return [frequency](double) { return frequency; };
}

Curve Sliding(double from, double to, double seconds) {
  return [=](double t) { return Glide(from, to, t, seconds); };
}

Curve Hit(double attack, double decay) {
  return [=](double t) { return AttackDecay(t, attack, decay); };
}

// Takes the signal by value and hands it back, so that shaping can be nested inside other calls.
Signal Shaped(Signal signal, const Curve& gain) {
  Shape(signal, gain);
  return signal;
}

// A tone that rises over `attack` and then dies away over `decay`; a short ramp takes out what is
// left of it at its end, so cutting it there does not click.
Signal Struck(Wave wave, double seconds, double frequency, double attack, double decay) {
  return Shaped(Tone(wave, seconds, frequency),
                [=](double t) { return AttackDecay(t, attack, decay) * Release(t, seconds, kTailRamp); });
}

// A tone held at full level for its length, with ramps at both ends.
Signal Held(Wave wave, double seconds, const Curve& frequency, double attack, double release,
            double duty = 0.5) {
  return Shaped(Tone(wave, seconds, frequency, duty),
                [=](double t) { return Gate(t, seconds, attack, release); });
}

// Normalised after filtering, because a narrow filter removes much of the noise; gains given when
// mixing then do not depend on the filter chosen.
Signal Burst(Noise& noise, double seconds, Kind kind, double frequency, double q) {
  return Normalised(Filtered(noise.Render(seconds), kind, frequency, q));
}

// Copies of one sound, started at each of the offsets.
Signal Repeated(const Signal& sound, std::initializer_list<double> offsets) {
  Signal out;
  // Copies add up where they overlap: the half-second bell in GuestBell starts again at 0.15,
  // while the first is still ringing.
  for (double at : offsets) MixInto(out, sound, at);
  return out;
}

Signal Tap(Noise&) { return Struck(Wave::Sine, 0.034, 1200, 0.004, 0.030); }

Signal Chop(Noise& noise) {
  // A burst of noise for the strike over a low 140 Hz thump. Both are normalised before mixing, so
  // 0.8 is their true ratio.
  Signal out = Shaped(Burst(noise, 0.08, Kind::BandPass, 900, 2.0), Hit(0.002, 0.078));
  MixInto(out, Normalised(Struck(Wave::Sine, 0.06, 140, 0.002, 0.058)), 0.0, 0.8);
  return out;
}

Signal Mine(Noise& noise) {
  // Full level for 15 ms, then a decay over the remaining 25 ms of the 40 ms tone.
  const auto ring = [](double t) { return t < 0.015 ? 1.0 : Decay(t - 0.015, 0.025); };
  Signal out = Shaped(Tone(Wave::Square, 0.04, 1900), ring);
  MixInto(out, Shaped(Tone(Wave::Square, 0.04, 2700), ring), 0.0, 0.8);
  // The two tones can add up to as much as 1.8, so they are brought back to a known peak before
  // the noise goes in at 0.6 of it.
  out = Normalised(std::move(out));
  MixInto(out,
          Shaped(Burst(noise, 0.015, Kind::HighPass, 3000, kFlatQ), [](double t) { return Decay(t, 0.015); }),
          0.0, 0.6);
  return out;
}

Signal Dig(Noise& noise) {
  // A resonant corner gives the noise a pitch, which sinks as the corner falls.
  Signal scrape = Filtered(noise.Render(0.15), Kind::LowPass, Sliding(500, 260, 0.15), 2.5);
  // The attack and decay together outlast the 0.15 s of noise, so the sound is cut while still
  // decaying, and the fade in Render softens that end.
  return Shaped(std::move(scrape), Hit(0.015, 0.2));
}

Signal Reel(Noise&) {
  Signal sweep = Held(Wave::Sine, 0.12, Sliding(500, 900, 0.12), 0.005, 0.02);
  // The gain swings between 0.3 and 1.0 at 25 Hz, which makes three clicks of the reel in 0.12 s.
  return Shaped(std::move(sweep),
                [](double t) { return 0.65 + 0.35 * std::cos(2.0 * std::numbers::pi * 25.0 * t); });
}

Signal NodeDone(Noise&) {
  Signal out;
  // The second note, a fifth higher, starts 10 ms after the first has ended.
  for (auto [frequency, at] : {std::pair{660.0, 0.0}, std::pair{990.0, 0.07}})
    MixInto(out, Struck(Wave::Sine, 0.06, frequency, 0.003, 0.12), at);
  return out;
}

Signal Pick(Noise& noise) {
  Signal out;
  for (double at : {0.0, 0.09})
    MixInto(out, Shaped(Burst(noise, 0.05, Kind::HighPass, 2500, kFlatQ), Hit(0.002, 0.048)), at);
  return out;
}

Signal ChestOpen(Noise&) {
  Signal creak = Held(Wave::Saw, 0.15, Sliding(220, 150, 0.15), 0.01, 0.03);
  Signal out = Normalised(Filtered(std::move(creak), Kind::LowPass, 1000, kFlatQ));
  // The chimes begin where the creak ends and follow each other without gaps, at 0.15, 0.19 and
  // 0.23.
  double at = 0.15;
  for (double frequency : {1320.0, 1650.0, 1980.0}) {
    MixInto(out, Struck(Wave::Sine, 0.04, frequency, 0.002, 0.06), at, 0.7);
    at += 0.04;
  }
  return out;
}

Signal WindowOpen(Noise&) { return Held(Wave::Sine, 0.07, Sliding(500, 800, 0.07), 0.01, 0.02); }

Signal Eat(Noise& noise) {
  Signal out;
  // Three bites of 45 ms, each followed by as much silence before the next.
  for (double at : {0.0, 0.09, 0.18}) {
    Signal crunch = Shaped(Burst(noise, 0.045, Kind::BandPass, 1400, 1.5), Hit(0.002, 0.043));
    MixInto(crunch, Normalised(Struck(Wave::Sine, 0.045, 200, 0.002, 0.043)), 0.0, 0.6);
    MixInto(out, crunch, at);
  }
  return out;
}

// A bell: a partial an octave up, `overtone` decibels below the fundamental.
Signal Bell(double frequency, double overtone, double decay) {
  Signal out = Tone(Wave::Sine, decay, frequency);
  // The overtone is negative: -12 gives a gain of about 0.25.
  MixInto(out, Tone(Wave::Sine, decay, 2.0 * frequency), 0.0, DecibelsToGain(overtone));
  return Shaped(std::move(out), [=](double t) { return AttackDecay(t, 0.002, decay); });
}

Signal CraftDone(Noise&) { return Bell(1046, -12, 0.25); }

Signal TaskDone(Noise&) {
  Signal out;
  // The decay is twice the length, so a note is still sounding when it is cut, and the tail ramp
  // in Struck closes it as the next begins.
  const auto note = [&](double frequency, double at, double length) {
    MixInto(out, Struck(Wave::Triangle, length, frequency, 0.004, 2.0 * length), at);
  };
  note(C5, 0.0, 0.07);
  note(E5, 0.07, 0.07);
  note(G5, 0.14, 0.2);
  return out;
}

Signal Reward(Noise&) {
  Signal out;
  double at = 0.0;
  for (double frequency : {1568.0, 2093.0, 2637.0}) {
    MixInto(out, Struck(Wave::Triangle, 0.04, frequency, 0.002, 0.05), at);
    at += 0.07;
  }
  return out;
}

Signal Fanfare(Noise&) {
  // The wave is high for a quarter of each cycle, which sounds thinner than an even square.
  constexpr double kDuty = 0.25;
  Signal out;
  for (auto [frequency, at] : {std::pair{C5, 0.0}, std::pair{G5, 0.11}})
    MixInto(out, Held(Wave::Square, 0.11, Steady(frequency), 0.005, 0.02, kDuty), at);
  // Bends the last note by 1.5 percent either way, six times a second.
  const auto vibrato = [](double t) {
    return C6 * (1.0 + 0.015 * std::sin(2.0 * std::numbers::pi * 6.0 * t));
  };
  MixInto(out, Held(Wave::Square, 0.35, vibrato, 0.005, 0.08, kDuty), 0.22);
  return out;
}

Signal GuestBell(Noise&) { return Repeated(Bell(880, -10, 0.5), {0.0, 0.15}); }

Signal HintBuzz(Noise&) { return Repeated(Held(Wave::Square, 0.06, Steady(220), 0.003, 0.005), {0.0, 0.11}); }

Signal Boost(Noise&) {
  // The pitch climbs two octaves while wobbling by 3 percent, two full wobbles in 0.25 s.
  const auto rising = [](double t) {
    return Glide(300, 1200, t, 0.25) * (1.0 + 0.03 * std::sin(2.0 * std::numbers::pi * 8.0 * t));
  };
  return Held(Wave::Square, 0.25, rising, 0.005, 0.04);
}

Signal Trash(Noise& noise) {
  Signal whoosh = Filtered(noise.Render(0.15), Kind::BandPass, Sliding(2000, 300, 0.15), 1.2);
  // A squared sine is zero at both ends of the 0.15 s and highest at the middle, so it needs no
  // separate ramps.
  return Shaped(std::move(whoosh),
                [](double t) { return std::pow(std::sin(std::numbers::pi * t / 0.15), 2.0); });
}

Signal Button(Noise&) { return Struck(Wave::Sine, 0.025, 800, 0.002, 0.023); }

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The name also seeds the noise in Render: renaming an effect that uses noise changes its sound.
const std::vector<Effect>& Effects() {
  static const std::vector<Effect> effects = {
      {"tap", -12, Tap},
      {"chop", 0, Chop},
      {"mine", 0, Mine},
      {"dig", 0, Dig},
      {"reel", 0, Reel},
      {"node_done", 0, NodeDone},
      {"pick", 0, Pick},
      {"chest_open", 0, ChestOpen},
      {"window_open", 0, WindowOpen},
      {"eat", 0, Eat},
      {"craft_done", 0, CraftDone},
      {"task_done", 0, TaskDone},
      {"reward", 0, Reward},
      {"fanfare", 0, Fanfare},
      {"guest_bell", 0, GuestBell},
      {"hint_buzz", -10, HintBuzz},
      {"boost", 0, Boost},
      {"trash", 0, Trash},
      {"button", -14, Button},
  };
  return effects;
}

// The seed depends on the name alone, so an effect comes out the same each time and whatever was
// rendered before it. Scaling comes after the fades, so the peak is right even if a fade has
// lowered the loudest sample.
Signal Render(const Effect& effect) {
  Noise noise(Noise::SeedFor(effect.name));
  Signal signal = effect.render(noise);
  FadeEnds(signal, 0.001, 0.003);
  ScaleToPeak(signal, kEffectPeak + effect.levelDecibels);
  return signal;
}

}  // namespace synth
