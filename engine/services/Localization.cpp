/*
 * Loads one text table per locale from JSON files, reports what is wrong with them and looks texts
 * up by key. Load reads the files in order and then compares their key sets; Select and
 * Pseudolocalize raise OnLocaleChanged, while Load does not. Lookups read the tables directly, so
 * a change shows at the next call of Text.
 */
#include "engine/services/Localization.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// `keys` gets every key of the file, those with a bad value too, so that one fault is not
// reported twice.
Localization::Locale ReadLocale(const std::filesystem::path& file, std::string code,
                                std::vector<std::string>& faults, std::set<std::string>& keys) {
  // Each early return below hands back this locale without texts and leaves `keys` empty, which is
  // how CheckSameKeys recognises a file that was not read.
  Localization::Locale locale{std::move(code), {}};
  const std::string name = file.string();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    faults.push_back(name + ": missing or unreadable");
    return locale;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Json table;
  if (const std::string fault = ParseJson(text, table); !fault.empty()) {
    faults.push_back(name + ": " + fault);
    return locale;
  }
  if (!table.is_object()) {
    faults.push_back(name + ": expected an object of key -> text, got " + std::string(table.type_name()));
    return locale;
  }
  for (const auto& [key, value] : table.items()) {
    keys.insert(key);
    if (value.is_string())
      locale.texts.emplace(key, value.get<std::string>());
    else
      faults.push_back(name + ": key \"" + key + "\": expected a text, got " +
                       std::string(value.type_name()) + " " + value.dump());
  }
  return locale;
}

// Every locale must carry a text for every key any locale has, or a switch of language shows keys.
// A file that could not be read is reported already and takes no part.
void CheckSameKeys(const std::filesystem::path& folder, const std::vector<std::string>& codes,
                   const std::vector<std::set<std::string>>& keys, std::vector<std::string>& faults) {
  constexpr std::size_t kNamed = 5;
  for (std::size_t i = 0; i < keys.size(); ++i)
    for (std::size_t j = 0; j < keys.size(); ++j) {
      // Every ordered pair is compared, so among three locales a key that one lacks is reported
      // against both others. The sets are sorted, as set_difference requires.
      if (i == j || keys[i].empty() || keys[j].empty()) continue;
      std::vector<std::string> lacking;
      std::set_difference(keys[j].begin(), keys[j].end(), keys[i].begin(), keys[i].end(),
                          std::back_inserter(lacking));
      if (lacking.empty()) continue;
      std::string names;
      for (std::size_t k = 0; k < std::min(lacking.size(), kNamed); ++k)
        names += (k ? ", \"" : "\"") + lacking[k] + "\"";
      // With seven keys lacking, five are named and the line ends in "and 2 more".
      if (lacking.size() > kNamed) names += " and " + std::to_string(lacking.size() - kNamed) + " more";
      faults.push_back((folder / (codes[i] + ".json")).string() + ": no text for " + names + ", which " +
                       codes[j] + ".json has");
    }
}

// Latin letters and the accented forms a pseudo-locale shows for them.
constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyzACDEGHIJKLNORSTUWYZ";
// Matched to kPlain by position, so both must keep the same length and order. Entries are strings
// because an accented letter takes more than one byte. Capitals missing from kPlain, such as B,
// stay as they are.
constexpr std::string_view kAccented[] = {"å", "ƀ", "ç", "ð", "é", "ƒ", "ĝ", "ĥ", "î", "ĵ", "ķ", "ļ",
                                          "m", "ñ", "ö", "þ", "q", "ŕ", "š", "ţ", "û", "v", "ŵ", "x",
                                          "ý", "ž", "Å", "Ç", "Ð", "É", "Ĝ", "Ĥ", "Î", "Ĵ", "Ķ", "Ļ",
                                          "Ñ", "Ö", "Ŕ", "Š", "Ţ", "Û", "Ŵ", "Ý", "Ž"};
// What lengthens a pseudo-text, taken letter by letter from the start (and again from the start).
constexpr std::string_view kPadding[] = {"ļ", "ö", "ŕ", "é", "m", " ", "î", "þ", "š", "û", "m",
                                         " ", "ð", "ö", "ļ", "ö", "ŕ", " ", "š", "î", "ţ", " "};

// In UTF-8 every byte after the first of a character has the form 10xxxxxx, so counting the other
// bytes counts characters.
bool StartsCodePoint(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

std::string PseudoText(std::string_view text) {
  if (text.empty()) return "";
  std::string out = "[";
  std::size_t letters = 0;
  for (const char c : text) {
    if (StartsCodePoint(c)) ++letters;
    // kPlain is pure ASCII, so the bytes of a multi-byte character are not found in it and are
    // copied through intact.
    const std::size_t at = kPlain.find(c);
    if (at == std::string_view::npos)
      out += c;
    else
      out += kAccented[at];
  }
  // 40% more letters, rounded up: the brackets, and padding when there is room.
  const std::size_t extra = (letters * 4 + 9) / 10;
  // Eight characters give (32 + 9) / 10 = 4 extra, two brackets and two padding letters; five give
  // 2, the brackets alone. Writing i + 2 < extra avoids the unsigned wrap of extra - 2 when a
  // single character gives 1.
  for (std::size_t i = 0; i + 2 < extra; ++i) out += kPadding[i % std::size(kPadding)];
  return out + "]";
}

std::vector<std::string> Localization::Load(const std::filesystem::path& folder,
                                            const std::vector<std::string>& codes) {
  std::vector<std::string> faults;
  locales_.clear();
  std::vector<std::set<std::string>> keys(codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i)
    locales_.push_back(ReadLocale(folder / (codes[i] + ".json"), codes[i], faults, keys[i]));
  CheckSameKeys(folder, codes, keys, faults);
  // The selection survives a reload by index, not by code, and falls back to the first locale when
  // the new list is too short.
  if (selected_ >= static_cast<int>(locales_.size())) selected_ = 0;
  return faults;
}

void Localization::Select(int index) {
  if (index < 0 || index >= static_cast<int>(locales_.size())) {
    Log::Error("Localization: no locale at index " + std::to_string(index) + " (" +
               std::to_string(locales_.size()) + " loaded); the chosen locale stays");
    return;
  }
  // Choosing the current locale again raises no event.
  if (index == selected_) return;
  selected_ = index;
  OnLocaleChanged.Raise();
}

// Compares exactly, with case, unlike PreferredIndex.
int Localization::IndexOf(std::string_view code) const {
  for (std::size_t i = 0; i < locales_.size(); ++i)
    if (locales_[i].code == code) return static_cast<int>(i);
  return -1;
}

int Localization::PreferredIndex(const std::vector<std::string>& systemLanguages) const {
  const auto lower = [](std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
  };
  for (const std::string& language : systemLanguages) {
    // "pt-BR" is cut to "pt"; without a separator find_first_of gives npos and substr keeps the
    // whole string.
    const std::string code = lower(std::string_view(language).substr(0, language.find_first_of("_-")));
    // The languages form the outer loop, so the order of the system's list decides and not that of
    // the locales.
    for (std::size_t i = 0; i < locales_.size(); ++i)
      if (lower(locales_[i].code) == code) return static_cast<int>(i);
  }
  return 0;
}

// Rewrites the tables in place, so a second call would add brackets and padding again; loading
// anew brings the plain texts back. The event is raised although the selection is the same,
// because the texts have changed.
void Localization::Pseudolocalize() {
  for (Locale& locale : locales_)
    for (auto& [key, text] : locale.texts) text = PseudoText(text);
  OnLocaleChanged.Raise();
}

const std::string& Localization::Text(std::string_view key) const {
  const auto lookUp = [key](const Locale& locale) -> const std::string* {
    const auto found = locale.texts.find(key);
    return found == locale.texts.end() ? nullptr : &found->second;
  };
  // The size check covers the time before any locale is loaded, when selected_ is 0 and there is
  // no table. A key whose text is empty counts as found.
  if (selected_ < static_cast<int>(locales_.size()))
    if (const std::string* text = lookUp(locales_[selected_])) return *text;
  if (!locales_.empty())
    if (const std::string* text = lookUp(locales_.front())) return *text;
  // For a key asked for before, emplace returns the entry already there, so each unknown key is
  // stored once.
  return *missing_.emplace(key).first;
}

}  // namespace engine
