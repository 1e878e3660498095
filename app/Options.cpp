#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

namespace app {

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "tidepaw";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "tidepaw";
  return std::filesystem::current_path() / "tidepaw-data";
}

ParseResult ParseOptions(int argc, const char* const* argv) {
  CLI::App cli{"Tidepaw: a cat, a few small islands, and a lot to gather and make."};
  cli.set_version_flag("--version", std::string("tidepaw ") + TIDEPAW_VERSION);

  Options options;
  options.contentDir = TIDEPAW_SOURCE_CONTENT;
  options.dataDir = DefaultDataDir();
  std::string contentDir = options.contentDir.string();
  std::string dataDir = options.dataDir.string();
  float seconds = 0.0f;
  int frames = 0;

  cli.add_flag("--headless", options.headless, "Run without a window, sound or real clock");
  cli.add_flag("--check", options.check, "Check the content folder and exit non-zero on faults");
  cli.add_flag("--reset", options.reset, "Forget all saved progress before starting");
  auto* secondsOption =
      cli.add_option("--seconds", seconds, "Stop after this much game time")->check(CLI::NonNegativeNumber);
  auto* framesOption =
      cli.add_option("--frames", frames, "Stop after this many frames")->check(CLI::PositiveNumber);
  cli.add_option("--content", contentDir, "Content folder to load")->check(CLI::ExistingDirectory);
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
    return {std::nullopt, cli.exit(error)};
  }
  options.script = script;
  options.screenshot = screenshot;
  options.exportSave = exportSave;
  options.importSave = importSave;
  options.contentDir = contentDir;
  options.dataDir = dataDir;
  if (*secondsOption) options.seconds = seconds;
  if (*framesOption) options.frames = frames;
  return {options, 0};
}

}  // namespace app
