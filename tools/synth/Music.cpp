#include "tools/synth/Music.h"

#include <array>
#include <vector>

#include "tools/synth/Envelope.h"
#include "tools/synth/Filter.h"
#include "tools/synth/Noise.h"
#include "tools/synth/Oscillator.h"

namespace synth {
namespace {

constexpr double kBeat = 60.0 / 90.0;
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 16;
constexpr double kLoudness = -16.0;
// Room above the loudest sample, so a player's device never clips.
constexpr double kPeakCeiling = -1.0;

constexpr double kLeadGain = 0.5;
constexpr double kEchoGain = 0.3;
constexpr double kEchoDelay = 0.75 * kBeat;
constexpr double kBassGain = 0.7;
const double kShakerGain = kLeadGain * DecibelsToGain(-24.0);

struct Note {
  double beat;  // from the start of the bar
  int pitch;    // MIDI note number
};
using Bar = std::vector<Note>;

// Chord roots for the bass, one chord a bar: C, Am, F, G.
constexpr std::array<int, 4> kRoots = {48, 45, 41, 43};

// Four phrases of four bars, each bar on the tones of its chord. The last phrase ends on B and D,
// which lead back into the C that opens the loop.
const std::array<Bar, kBars> kMelody = {{
    {{0, 72}, {1, 76}, {2, 79}, {3, 76}},
    {{0, 76}, {1, 72}, {2, 69}, {3, 72}},
    {{0, 69}, {1, 72}, {2, 77}, {3, 72}},
    {{0, 79}, {1, 74}, {2, 71}, {3, 74}},

    {{0, 76}, {0.5, 79}, {1, 84}, {2, 79}, {3, 76}},
    {{0, 76}, {1, 72}, {1.5, 76}, {2, 81}, {3, 76}},
    {{0, 77}, {1, 81}, {2, 77}, {2.5, 72}, {3, 69}},
    {{0, 74}, {1, 71}, {2, 67}, {3, 71}, {3.5, 74}},

    {{0, 67}, {1.5, 72}, {3, 76}},
    {{0, 69}, {1.5, 72}, {3, 76}},
    {{0, 69}, {1.5, 72}, {3, 77}},
    {{0, 71}, {1.5, 74}, {3, 79}},

    {{0, 72}, {1, 76}, {2, 79}, {3, 84}},
    {{0, 81}, {1, 76}, {2, 72}, {3, 76}},
    {{0, 77}, {1, 72}, {2, 69}, {3, 72}},
    {{0, 79}, {1, 74}, {2, 71}, {3, 74}, {3.5, 71}},
}};

Signal Pluck(int pitch) {
  Signal tone = Tone(Wave::Triangle, 0.4, NoteHz(pitch));
  Shape(tone, [](double t) { return AttackDecay(t, 0.005, 0.3); });
  FadeEnds(tone, 0.0, 0.01);
  return tone;
}

Signal BassNote(int pitch) {
  constexpr double kLength = 2.0 * kBeat - 0.03;
  Signal tone = Tone(Wave::Sine, kLength, NoteHz(pitch));
  Shape(tone, [](double t) { return Gate(t, kLength, 0.01, 0.03) * Decay(t, 2.5); });
  return tone;
}

Signal ShakerHit(Noise& noise) {
  Signal hit = Normalised(Filtered(noise.Render(0.08), Biquad::Kind::HighPass, 6000, 0.707));
  Shape(hit, [](double t) { return AttackDecay(t, 0.004, 0.07); });
  return hit;
}

}  // namespace

Signal IslandTheme() {
  const std::size_t loopLength = Samples(kBars * kBeatsPerBar * kBeat);
  Signal mix(loopLength, 0.0f);
  Noise noise(Noise::SeedFor("island_theme"));

  for (int bar = 0; bar < kBars; ++bar) {
    const double barStart = bar * kBeatsPerBar * kBeat;
    for (const Note& note : kMelody[static_cast<std::size_t>(bar)]) {
      const Signal pluck = Pluck(note.pitch);
      // Downbeats a touch stronger, to mark the bar.
      const double accent = note.beat == 0 ? 0.9 : 0.85;
      MixInto(mix, pluck, barStart + note.beat * kBeat, kLeadGain * accent);
      MixInto(mix, pluck, barStart + note.beat * kBeat + kEchoDelay, kEchoGain * accent);
    }
    const int root = kRoots[static_cast<std::size_t>(bar % 4)];
    for (int beat : {0, 2}) MixInto(mix, BassNote(root), barStart + beat * kBeat, kBassGain);
    for (int eighth = 0; eighth < 2 * kBeatsPerBar; ++eighth) {
      // The off-beats a little louder, as a hand shaking it would play.
      const double accent = eighth % 2 == 1 ? 1.0 : 0.7;
      MixInto(mix, ShakerHit(noise), barStart + eighth * kBeat / 2.0, kShakerGain * accent);
    }
  }

  for (std::size_t i = loopLength; i < mix.size(); ++i) mix[i - loopLength] += mix[i];
  mix.resize(loopLength);

  Scale(mix, DecibelsToGain(kLoudness) / Rms(mix));
  if (Peak(mix) > DecibelsToGain(kPeakCeiling)) ScaleToPeak(mix, kPeakCeiling);
  return mix;
}

}  // namespace synth
