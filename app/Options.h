#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// What the command line asked for.
struct Options {
  bool headless = false;
  bool check = false;
  // Show every state of the interface headless at the window size and list what does not fit.
  bool checkLayout = false;
  bool reset = false;
  // Every text in its pseudo-locale form (engine::PseudoText), for developers.
  bool pseudoLocale = false;
  // Every advert load fails as with no connection, so the game's no-connection paths can be seen.
  bool offline = false;
  std::optional<float> seconds;
  std::optional<int> frames;
  std::filesystem::path contentDir;
  std::filesystem::path dataDir;
  std::filesystem::path script;
  std::filesystem::path screenshot;
  // Write the save to this JSON file and exit; or check this file and make it the save, and exit.
  std::filesystem::path exportSave;
  std::filesystem::path importSave;
  std::uint32_t seed = 1;
  // The window's size in pixels, or the display's in headless runs: portrait by default.
  int windowWidth = 540;
  int windowHeight = 960;
  // --window-size was given: it wins over the size the window was left at.
  bool windowSizeGiven = false;
  // The window starts covering the screen.
  bool fullscreen = false;
};

// The exit code of a bad command line, as other programs use it.
constexpr int kUsageExit = 2;

// Parses the command line. Answers the options, or the exit code when the run ends here: help,
// version and the manual page with their text for standard output; a bad option with one line for
// standard error ("tidepaw: ... (see tidepaw --help)") and kUsageExit.
struct ParseResult {
  std::optional<Options> options;
  int exitCode = 0;
  std::string output;
  std::string error;
};
// `installedContent` is the install's path from the program's folder to its content (see
// FindContentDir).
ParseResult ParseOptions(int argc, const char* const* argv, const std::filesystem::path& installedContent);

// Where the content is: an explicit --content wins, as the player asked for it by name; else
// $TIDEPAW_CONTENT; else `installedContent` (the install's own path from its programs' folder to
// its data, such as ../share/games/tidepaw) from the executable's folder; else a "content" folder
// beside the executable, which is how a build tree holds it. Empty when none of them exists.
std::filesystem::path FindContentDir(const std::string& option, const char* environment,
                                     const std::filesystem::path& executableDir,
                                     const std::filesystem::path& installedContent);

// The data folder without --data-dir (engine::DataDirectory::DefaultPath); empty when the
// account has no home to keep it in.
std::filesystem::path DefaultDataDir();

}  // namespace app
