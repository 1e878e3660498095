#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// The keyed text tables, one per locale, and the locale chosen now. Keyed interface texts read
// through it every time they are drawn, so choosing a locale changes every keyed text at once.
class Localization {
 public:
  struct Locale {
    std::string code;  // "en", "ru"
    std::map<std::string, std::string, std::less<>> texts;
  };

  // Reads <folder>/<code>.json for each code, in order, in place of the tables held so far; each
  // is an object of key -> text. Faults (a missing file, bad JSON, a value that is not a text, a
  // key that another locale has and this one lacks) are returned, one line each, naming the file. A file that
  // cannot be read still takes its place, empty, so that locale indices keep matching the codes.
  std::vector<std::string> Load(const std::filesystem::path& folder, const std::vector<std::string>& codes);
  void Add(Locale locale) { locales_.push_back(std::move(locale)); }

  const std::vector<Locale>& Locales() const { return locales_; }
  int Selected() const { return selected_; }
  // An index out of range is ignored with an error line.
  void Select(int index);
  // The index of the locale with this code, or -1.
  int IndexOf(std::string_view code) const;
  // The locale to start in: the first of the system's languages ("ru", "en_GB", "pt-BR") whose
  // language part is a locale's code, compared without case; the first locale when none is.
  int PreferredIndex(const std::vector<std::string>& systemLanguages) const;

  // Turns every text of every locale into its pseudo-locale form (PseudoText), so a developer sees
  // where a longer translation would not fit and which texts are not keyed at all.
  void Pseudolocalize();
  // The text of the key in the chosen locale, else in the first locale, else the key itself so
  // that a missing text shows up on screen instead of vanishing. The reference stays valid while
  // the tables do.
  const std::string& Text(std::string_view key) const;

  // Raised after the chosen locale changed.
  Event<> OnLocaleChanged;

 private:
  std::vector<Locale> locales_;
  int selected_ = 0;
  // Keys asked for but found nowhere; a set, so the texts handed out for them never move.
  mutable std::set<std::string, std::less<>> missing_;
};

// A text 40% longer (in letters, rounded up, two at least) with its Latin letters accented, in
// brackets so that a cut-off end shows: "Close" becomes "[Çļöšé]", "Settings" "[Šéţţîñĝšļö]".
std::string PseudoText(std::string_view text);

}  // namespace engine
