#pragma once

#include <filesystem>

#include "tools/synth/Signal.h"

namespace synth {

// Writes a 16-bit mono PCM file at kSampleRate; samples beyond full scale are clipped. Answers
// false when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const Signal& signal);

}  // namespace synth
