#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>

#include "app/OptionTable.h"
#include "app/Usage.h"
#include "engine/prefs/DataDirectory.h"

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

// One line on standard error and the exit code of a bad command line, as other programs use it.
ParseResult UsageError(const std::string& what) {
  return {std::nullopt, kUsageExit, "", "tidepaw: " + what + " (see tidepaw --help)\n"};
}

std::filesystem::path ExecutableDir() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  // The empty path makes FindContentDir pass over the installed folder.
  return error ? std::filesystem::path() : self.parent_path();
}

// "540x960" as (540, 960); nothing for any other text or a side outside 100..8192 pixels.
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const auto side = [](std::string_view part) -> std::optional<int> {
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc() || end != part.data() + part.size() || value < 100 || value > 8192)
      return std::nullopt;
    return value;
  };
  const std::string_view view(text);
  const auto width = side(view.substr(0, x));
  const auto height = side(view.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return std::pair{*width, *height};
}

}  // namespace

std::filesystem::path DefaultDataDir() {
  return engine::DataDirectory::DefaultPath("tidepaw", std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
      .value_or(std::filesystem::path());
}

std::filesystem::path FindContentDir(const std::string& option, const char* environment,
                                     const std::filesystem::path& executableDir,
                                     const std::filesystem::path& installedContent) {
  if (!option.empty()) return option;
  if (environment && *environment) return environment;
  if (executableDir.empty()) return {};
  // The install's own path from its programs' folder to its data, then the build tree, where the
  // build links the source's content beside the program.
  for (const std::filesystem::path& candidate :
       {executableDir / installedContent, executableDir / "content"}) {
    std::error_code error;
    if (std::filesystem::is_directory(candidate, error)) return candidate.lexically_normal();
  }
  return {};
}

ParseResult ParseOptions(int argc, const char* const* argv, const std::filesystem::path& installedContent) {
  CLI::App cli{"Tidepaw"};
  cli.set_help_flag("--help", std::string(OptionText("--help")));
  cli.set_version_flag("--version", std::string("tidepaw ") + TIDEPAW_VERSION,
                       std::string(OptionText("--version")));

  Options options;
  std::string contentDir;
  std::string dataDir;
  float seconds = 0.0f;
  int frames = 0;
  const auto text = [](std::string_view name) { return std::string(OptionText(name)); };

  cli.add_flag("--headless", options.headless, text("--headless"));
  cli.add_flag("--check", options.check, text("--check"));
  cli.add_flag("--check-layout", options.checkLayout, text("--check-layout"));
  cli.add_flag("--reset", options.reset, text("--reset"));
  cli.add_flag("--pseudo-locale", options.pseudoLocale, text("--pseudo-locale"));
  cli.add_flag("--offline", options.offline, text("--offline"));
  cli.add_flag("--fullscreen", options.fullscreen, text("--fullscreen"));
  bool manPage = false;
  cli.add_flag("--man-page", manPage)->group("");
  auto* secondsOption = cli.add_option("--seconds", seconds, text("--seconds"))
                            ->check(NumberWithin(0.0, kMostSeconds, false, "a number of seconds"));
  auto* framesOption = cli.add_option("--frames", frames, text("--frames"))
                           ->check(NumberWithin(1.0, kMostFrames, true, "a whole number of frames"));
  cli.add_option("--content", contentDir, text("--content"))->check(CLI::ExistingDirectory);
  cli.add_option("--data-dir", dataDir, text("--data-dir"));
  cli.add_option("--seed", options.seed, text("--seed"));
  std::string script;
  std::string screenshot;
  cli.add_option("--script", script, text("--script"))->check(CLI::ExistingFile);
  cli.add_option("--screenshot", screenshot, text("--screenshot"));
  secondsOption->excludes(framesOption);
  std::string windowSize;
  cli.add_option("--window-size", windowSize, text("--window-size"))
      ->check(CLI::Validator(
          [](const std::string& size) {
            return ParseWindowSize(size) ? std::string()
                                         : "expected WIDTHxHEIGHT, each 100 to 8192, e.g. 540x960";
          },
          "WxH"));
  std::string exportSave;
  std::string importSave;
  auto* exportOption = cli.add_option("--export-save", exportSave, text("--export-save"));
  cli.add_option("--import-save", importSave, text("--import-save"))
      ->check(CLI::ExistingFile)
      ->excludes(exportOption);

  const auto findContent = [&] {
    return FindContentDir(contentDir, std::getenv("TIDEPAW_CONTENT"), ExecutableDir(), installedContent);
  };
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return {std::nullopt, 0, HelpText({DefaultDataDir().string(), findContent().string()}), ""};
  } catch (const CLI::CallForVersion& version) {
    return {std::nullopt, 0, version.what() + std::string("\n"), ""};
  } catch (const CLI::ParseError& error) {
    return UsageError(error.what());
  }
  if (manPage) return {std::nullopt, 0, ManPage(), ""};
  if (*framesOption && !options.headless && script.empty())
    return UsageError("--frames counts the frames of a headless run: add --headless, or give --seconds");
  options.script = script;
  if (const auto size = ParseWindowSize(windowSize)) {
    std::tie(options.windowWidth, options.windowHeight) = *size;
    options.windowSizeGiven = true;
  }
  options.screenshot = screenshot;
  options.exportSave = exportSave;
  options.importSave = importSave;
  options.contentDir = findContent();
  options.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
  if (*secondsOption) options.seconds = seconds;
  if (*framesOption) options.frames = frames;
  return {options, 0, "", ""};
}

}  // namespace app
