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
  bool reset = false;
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
};

// Parses the command line. Answers the options, or the exit code when the run ends here (help,
// version, or a bad option, which is reported on standard error with what was wrong).
struct ParseResult {
  std::optional<Options> options;
  int exitCode = 0;
};
ParseResult ParseOptions(int argc, const char* const* argv);

// Where the content is: the --content option, else $TIDEPAW_CONTENT, else ../share/tidepaw
// beside the executable (an installed game), else the source folder the build came from.
std::filesystem::path FindContentDir(const std::string& option, const char* environment,
                                     const std::filesystem::path& executableDir,
                                     const std::filesystem::path& sourceContent);

// $XDG_DATA_HOME/tidepaw, else ~/.local/share/tidepaw, else a folder under the working directory.
std::filesystem::path DefaultDataDir();

}  // namespace app
