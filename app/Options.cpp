/*
 * Turns the command line into the Options the rest of the game runs on. ParseOptions binds the
 * flags and options to fields or locals, lets CLI11 parse and check them, and copies the locals
 * over only once the parse has succeeded. The folders fall back in steps: the content folder
 * through FindContentDir, the data folder through DefaultDataDir. Numbers pass through
 * NumberWithin during the parse, so a bad one ends it before any options are answered.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace app {
namespace {

// A day of game time in one run is far past any play; a larger figure is a slip of the keyboard.
constexpr double kMostSeconds = 86400.0;
// The same day at 60 frames a second: 86400 * 60 = 5184000, which the int behind --frames can
// hold.
constexpr long kMostFrames = 86400L * 60L;

// The casts drop any fraction, so the bounds should be whole: 0.0 and 86400.0 give "0 to 86400".
std::string Range(double low, double high) {
  return std::to_string(static_cast<long>(low)) + " to " + std::to_string(static_cast<long>(high));
}

// Whether the whole text is one number of that type.
template <class Number>
bool ReadsAs(const std::string& text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end is compared too: "12abc"
  // reads as 12 but leaves "abc" over, and is refused.
  return error == std::errc() && end == text.data() + text.size();
}

// Refuses what is not a finite number within [low, high] (written as a whole number when
// `whole`), in the option's own words: "--seconds: \"nan\" is not a number of seconds from 0 to 86400".
CLI::Validator NumberWithin(double low, double high, bool whole, const std::string& what) {
  // The lambda keeps copies of the bounds and of `what`, since CLI11 calls it during the parse,
  // after this function has returned.
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        double value = 0.0;
        long count = 0;
        // "1.5" fails as a whole number because the reading stops at the point.
        const bool read = whole ? ReadsAs(text, count) : ReadsAs(text, value) && std::isfinite(value);
        if (whole) value = static_cast<double>(count);
        // An empty answer tells CLI11 that the value is accepted; any other text is the error.
        if (read && value >= low && value <= high) return "";
        return "\"" + text + "\" is not " + what + " from " + Range(low, high);
      },
      Range(low, high));
}

std::filesystem::path ExecutableDir() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  // The empty path makes FindContentDir pass over the installed folder.
  return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace

std::filesystem::path DefaultDataDir() {
  // A variable set to an empty text counts as unset; otherwise the folder would become the
  // relative "tidepaw".
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "tidepaw";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "tidepaw";
  return std::filesystem::current_path() / "tidepaw-data";
}

std::filesystem::path FindContentDir(const std::string& option, const char* environment,
                                     const std::filesystem::path& executableDir,
                                     const std::filesystem::path& sourceContent) {
  if (!option.empty()) return option;
  if (environment && *environment) return environment;
  if (!executableDir.empty()) {
    std::error_code error;
    // For a program in /usr/bin this is /usr/share/tidepaw. It is the one candidate tested for
    // existence here; the others are answered as given.
    const std::filesystem::path installed = executableDir.parent_path() / "share" / "tidepaw";
    if (std::filesystem::is_directory(installed, error)) return installed;
  }
  return sourceContent;
}

ParseResult ParseOptions(int argc, const char* const* argv) {
  CLI::App cli{"Tidepaw: a cat, a few small islands, and a lot to gather and make."};
  cli.set_version_flag("--version", std::string("tidepaw ") + TIDEPAW_VERSION);

  Options options;
  options.dataDir = DefaultDataDir();
  std::string contentDir;
  // Starts at the default, so leaving out --data-dir keeps it.
  std::string dataDir = options.dataDir.string();
  float seconds = 0.0f;
  int frames = 0;

  cli.add_flag("--headless", options.headless, "Run without a window, sound or real clock");
  cli.add_flag("--check", options.check, "Check the content folder and exit non-zero on faults");
  cli.add_flag("--reset", options.reset, "Forget all saved progress before starting");
  cli.add_flag("--offline", options.offline, "Play as with no connection: every advert fails to load");
  auto* secondsOption = cli.add_option("--seconds", seconds, "Stop after this much game time")
                            ->check(NumberWithin(0.0, kMostSeconds, false, "a number of seconds"));
  auto* framesOption = cli.add_option("--frames", frames, "Stop after this many frames (headless)")
                           ->check(NumberWithin(1.0, kMostFrames, true, "a whole number of frames"));
  cli.add_option("--content", contentDir,
                 "Content folder to load (else $TIDEPAW_CONTENT, else the installed or source content)")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--data-dir", dataDir, "Folder that keeps the saved progress");
  cli.add_option("--seed", options.seed, "Seed of the random source");
  std::string script;
  std::string screenshot;
  cli.add_option("--script", script, "Play a scripted session and exit (non-zero at a failed expectation)")
      ->check(CLI::ExistingFile);
  cli.add_option("--screenshot", screenshot, "Save the last frame, software-rendered, as this PNG");
  secondsOption->excludes(framesOption);
  std::string exportSave;
  std::string importSave;
  auto* exportOption =
      cli.add_option("--export-save", exportSave, "Write every saved key to this JSON file and exit");
  cli.add_option("--import-save", importSave,
                 "Check this JSON file and make it the saved progress, keeping the old save aside, and exit")
      ->check(CLI::ExistingFile)
      ->excludes(exportOption);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and --version arrive here as exceptions too, and exit() gives 0 for them.
    return {std::nullopt, cli.exit(error)};
  }
  options.script = script;
  options.screenshot = screenshot;
  options.exportSave = exportSave;
  options.importSave = importSave;
  options.contentDir =
      FindContentDir(contentDir, std::getenv("TIDEPAW_CONTENT"), ExecutableDir(), TIDEPAW_SOURCE_CONTENT);
  options.dataDir = dataDir;
  // Set only when the option was given, so "--seconds 0" stays distinct from no limit at all.
  if (*secondsOption) options.seconds = seconds;
  if (*framesOption) options.frames = frames;
  return {options, 0};
}

}  // namespace app
