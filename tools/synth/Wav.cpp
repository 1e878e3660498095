/*
 * Builds a complete WAV file in memory, a 44-byte header and then the samples, and writes it in
 * one call. Put lays down each number byte by byte, so the order of the calls is the file's
 * layout.
 */
#include "tools/synth/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace synth {
namespace {

// WAV is little-endian whatever the machine is.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const Signal& signal) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(signal.size() * kBytesPerSample);
  std::string out = "RIFF";
  // The size excludes the 8 bytes up to and including itself: 44 - 8 = 36.
  Put(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, kSampleRate, 4);
  Put(out, kSampleRate * kBytesPerSample, 4);
  Put(out, kBytesPerSample, 2);
  Put(out, 16, 2);
  out += "data";
  Put(out, dataBytes, 4);
  for (float sample : signal) {
    const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    // Going through int16_t keeps the sign in two's complement: -1.0 becomes -32767, stored as
    // 0x8001.
    Put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFF, 2);
  }
  std::ofstream stream(file, std::ios::binary);
  stream.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(stream);
}

}  // namespace synth
