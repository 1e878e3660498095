// Renders the game's sound files into the folder named on the command line.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "tools/synth/Effects.h"
#include "tools/synth/Music.h"
#include "tools/synth/Wav.h"

namespace {

bool Write(const std::filesystem::path& folder, const std::string& name, const synth::Signal& signal) {
  const std::filesystem::path file = folder / (name + ".wav");
  if (!synth::WriteWav(file, signal)) {
    std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
    return false;
  }
  // A silent signal has gain 0, whose logarithm is minus infinity, so both levels print as that
  // rather than a number.
  std::printf("%-12s %7.3f s  peak %6.1f dBFS  rms %6.1f dBFS\n", name.c_str(), synth::Seconds(signal.size()),
              synth::GainToDecibels(synth::Peak(signal)), synth::GainToDecibels(synth::Rms(signal)));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    // Wrong usage exits with 2, so a calling script can tell it from a failed folder or file,
    // which gives 1.
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The error code is tested rather than the return value, which is also false when the folder
  // already exists.
  if (error) {
    std::fprintf(stderr, "cannot make %s: %s\n", folder.string().c_str(), error.message().c_str());
    return 1;
  }
  bool ok = true;
  // Write stands to the left of &&, so it runs even after an earlier failure: one bad file does
  // not stop the rest, but ok stays false.
  for (const synth::Effect& effect : synth::Effects())
    ok = Write(folder, effect.name, synth::Render(effect)) && ok;
  ok = Write(folder, "island_theme", synth::IslandTheme()) && ok;
  return ok ? 0 : 1;
}
