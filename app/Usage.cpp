#include "app/Usage.h"

#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "app/OptionTable.h"

namespace app {
namespace {

constexpr std::string_view kSummary = "a cat, a few small islands, and a lot to gather and make";
constexpr std::size_t kWidth = 80;
// Names longer than this begin their text on the next line, so the columns never touch.
constexpr std::size_t kNameColumn = 28;

// Words of `text` in lines of at most `room` characters (a longer word stands alone).
std::vector<std::string> Wrap(std::string_view text, std::size_t room) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    if (!line.empty() && line.size() + 1 + word.size() > room) lines.push_back(std::exchange(line, ""));
    line += line.empty() ? word : " " + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void Entry(std::ostringstream& out, const std::string& name, std::string_view text) {
  const std::string indent(kNameColumn, ' ');
  std::string head = "  " + name;
  if (head.size() + 2 > kNameColumn) {
    out << head << "\n";
    head.clear();
  }
  for (const std::string& line : Wrap(text, kWidth - kNameColumn)) {
    out << (head.empty() ? indent : head + std::string(kNameColumn - head.size(), ' ')) << line << "\n";
    head.clear();
  }
}

std::string WithArgument(const OptionDoc& doc) {
  return doc.argument.empty() ? std::string(doc.name)
                              : std::string(doc.name) + " " + std::string(doc.argument);
}

// Text as roff prints it: a hyphen is a minus sign in option names, a backslash is escaped, and a
// line may not begin with a control character.
std::string Roff(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '-')
      out += "\\-";
    else if (c == '\\')
      out += "\\e";
    else
      out += c;
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

}  // namespace

std::string HelpText(const UsageDefaults& defaults) {
  std::ostringstream out;
  out << "Usage: tidepaw [OPTION]...\n"
      << "Tidepaw: " << kSummary << ".\n"
      << "Without options it opens a window and plays.\n\nOptions:\n";
  for (const OptionDoc& doc : DocumentedOptions()) Entry(out, WithArgument(doc), doc.text);
  out << "\nEnvironment:\n";
  for (const VariableDoc& doc : DocumentedVariables()) Entry(out, std::string(doc.name), doc.text);
  out << "\nDefaults here:\n";
  Entry(out, "data folder", defaults.dataDir.empty() ? "none found: give --data-dir" : defaults.dataDir);
  Entry(out, "content folder",
        defaults.contentDir.empty() ? "none found: give --content" : defaults.contentDir);
  return out.str();
}

std::string ManPage() {
  std::ostringstream out;
  out << ".TH TIDEPAW 6 \"\" \"tidepaw " << TIDEPAW_VERSION << "\" \"Games\"\n"
      << ".SH NAME\ntidepaw \\- " << Roff(kSummary) << "\n"
      << ".SH SYNOPSIS\n.B tidepaw\n[\\fIOPTION\\fR]...\n"
      << ".SH DESCRIPTION\nA cat walks over small islands, gathers, crafts at benches, eats, delivers "
         "requests, meets guests, buys islands and upgrades its house. Tap or click the world to walk. "
         "Without options the game opens a window and plays; progress is saved the moment it happens.\n"
      << ".SH OPTIONS\n";
  for (const OptionDoc& doc : DocumentedOptions()) {
    out << ".TP\n\\fB" << Roff(doc.name) << "\\fR";
    if (!doc.argument.empty()) out << " \\fI" << Roff(doc.argument) << "\\fR";
    out << "\n" << Roff(doc.text) << ".\n";
  }
  out << ".SH ENVIRONMENT\n";
  for (const VariableDoc& doc : DocumentedVariables())
    out << ".TP\n.B " << Roff(doc.name) << "\n" << Roff(doc.text) << ".\n";
  out << ".SH FILES\n.TP\n.I $XDG_DATA_HOME/tidepaw/prefs.sqlite\n"
      << "The saved progress (~/.local/share/tidepaw without XDG_DATA_HOME), readable by you alone.\n"
      << ".TP\n.I $XDG_DATA_HOME/tidepaw/analytics.jsonl\nThe local event log, one JSON line per event.\n"
      << ".SH EXIT STATUS\n0 on success, 1 when the game or a check failed, 2 for a bad command line.\n";
  return out.str();
}

}  // namespace app
