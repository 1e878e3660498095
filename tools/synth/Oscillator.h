#pragma once

#include "tools/synth/Signal.h"

namespace synth {

enum class Wave { Sine, Square, Saw, Triangle };

// `seconds` of the wave, following the frequency curve in Hz. The phase runs on from sample to
// sample, so glides and vibrato stay smooth. `duty` is the high share of a square's period.
// Square and saw are band-limited at their jumps, so high notes do not alias into hiss.
Signal Tone(Wave wave, double seconds, const Curve& frequency, double duty = 0.5);
Signal Tone(Wave wave, double seconds, double frequency, double duty = 0.5);

// An exponential slide from `from` to `to` Hz over `seconds`, which the ear hears as even.
double Glide(double from, double to, double t, double seconds);
// Equal-tempered pitch of a MIDI note number; 69 is A4 at 440 Hz.
double NoteHz(int note);

}  // namespace synth
