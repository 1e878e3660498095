#include "app/OptionTable.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

namespace app {
namespace {

constexpr OptionDoc kOptions[] = {
    {"--headless", "", "Run without a window or sound, on a fixed 1/60 s frame clock"},
    {"--script", "FILE",
     "Play a scripted session headless and exit; non-zero at the first failed command, naming its line"},
    {"--screenshot", "FILE", "Save the last frame as a PNG, software-rendered; works without a display"},
    {"--seconds", "S", "Stop after S seconds of game time, from 0 to 86400 (also in a window)"},
    {"--frames", "N", "Stop after N frames, a whole number from 1 to 5184000; headless runs only"},
    {"--data-dir", "DIR", "Keep the saved progress in DIR"},
    {"--content", "DIR",
     "Play the content folder DIR; it wins over TIDEPAW_CONTENT, which wins over the installed content"},
    {"--reset", "", "Forget all saved progress first"},
    {"--offline", "", "Play as with no connection: every advert fails to load"},
    {"--export-save", "FILE",
     "Write every saved key, with its type, to FILE as JSON (- for standard output) and exit"},
    {"--import-save", "FILE",
     "Check FILE, keep the current save aside, make FILE's keys the save, and exit; a file that does not "
     "check is refused and the save is untouched"},
    {"--check", "",
     "Check the content folder, list every fault with its file, object and field, and exit non-zero on "
     "faults"},
    {"--check-layout", "",
     "Show every state of the interface headless at --window-size (the HUD, every window and tab, the "
     "consent, a guest, each tutorial step) in English, Russian and the pseudo-locale; list every element "
     "off the screen or covered, every text that overflows its box or is under the least size, every "
     "tutorial paw off its target, and exit non-zero on any; with --screenshot DIR each state is saved "
     "there"},
    {"--seed", "N", "Seed of the random source (default 1); a fixed seed replays a run"},
    {"--pseudo-locale", "",
     "Show every text 40% longer with accented letters, to find texts that do not fit"},
    {"--window-size", "WxH",
     "The window's size in pixels, each side 100 to 8192; without it the size the window was left at, or "
     "540x960 fitted to the screen"},
    {"--fullscreen", "", "Start covering the whole screen (F11 or Alt+Enter switches back and forth)"},
    {"--version", "", "Print the version and exit"},
    {"--help", "", "Print this help and exit"},
};

constexpr VariableDoc kVariables[] = {
    {"XDG_DATA_HOME",
     "The data folder is $XDG_DATA_HOME/tidepaw; a relative path is ignored, as the XDG rules say"},
    {"HOME",
     "Without XDG_DATA_HOME the data folder is ~/.local/share/tidepaw (the account's home when HOME "
     "is unset)"},
    {"XDG_CACHE_HOME",
     "The window keeps sprites it drew in $XDG_CACHE_HOME/tidepaw (else ~/.cache/tidepaw) for "
     "later starts; safe to delete"},
    {"TIDEPAW_CACHE_DIR", "Keep drawn sprites in this folder instead; headless runs keep them only here"},
    {"TIDEPAW_CONTENT", "The content folder, when --content is not given"},
    {"TIDEPAW_FONT", "The font file for texts, before the one fontconfig chooses"},
    {"TIDEPAW_DEBUG_LOG", "When set, the game's debug lines are written to standard error too"},
    {"LANGUAGE",
     "On a first start, a colon-separated list of preferred languages (ru:en); ignored when the "
     "locale is C or POSIX, as gettext does"},
    {"LC_ALL, LC_MESSAGES, LANG",
     "On a first start, the first of these that is set names the language (ru_RU.UTF-8)"},
    {"SDL_AUDIODRIVER", "dummy keeps the game silent without a word about a missing sound device"},
};

}  // namespace

std::span<const OptionDoc> DocumentedOptions() { return kOptions; }
std::span<const VariableDoc> DocumentedVariables() { return kVariables; }

std::string_view OptionText(std::string_view name) {
  const auto found = std::find_if(std::begin(kOptions), std::end(kOptions),
                                  [&](const OptionDoc& doc) { return doc.name == name; });
  if (found == std::end(kOptions))
    throw std::logic_error("option " + std::string(name) + " has no text in the table");
  return found->text;
}

}  // namespace app
