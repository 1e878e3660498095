#include "engine/services/Localization.h"

#include <algorithm>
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
      if (i == j || keys[i].empty() || keys[j].empty()) continue;
      std::vector<std::string> lacking;
      std::set_difference(keys[j].begin(), keys[j].end(), keys[i].begin(), keys[i].end(),
                          std::back_inserter(lacking));
      if (lacking.empty()) continue;
      std::string names;
      for (std::size_t k = 0; k < std::min(lacking.size(), kNamed); ++k)
        names += (k ? ", \"" : "\"") + lacking[k] + "\"";
      if (lacking.size() > kNamed) names += " and " + std::to_string(lacking.size() - kNamed) + " more";
      faults.push_back((folder / (codes[i] + ".json")).string() + ": no text for " + names + ", which " +
                       codes[j] + ".json has");
    }
}

}  // namespace

std::vector<std::string> Localization::Load(const std::filesystem::path& folder,
                                            const std::vector<std::string>& codes) {
  std::vector<std::string> faults;
  locales_.clear();
  std::vector<std::set<std::string>> keys(codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i)
    locales_.push_back(ReadLocale(folder / (codes[i] + ".json"), codes[i], faults, keys[i]));
  CheckSameKeys(folder, codes, keys, faults);
  if (selected_ >= static_cast<int>(locales_.size())) selected_ = 0;
  return faults;
}

void Localization::Select(int index) {
  if (index < 0 || index >= static_cast<int>(locales_.size())) {
    Log::Error("Localization: no locale at index " + std::to_string(index) + " (" +
               std::to_string(locales_.size()) + " loaded); the chosen locale stays");
    return;
  }
  if (index == selected_) return;
  selected_ = index;
  OnLocaleChanged.Raise();
}

const std::string& Localization::Text(std::string_view key) const {
  const auto lookUp = [key](const Locale& locale) -> const std::string* {
    const auto found = locale.texts.find(key);
    return found == locale.texts.end() ? nullptr : &found->second;
  };
  if (selected_ < static_cast<int>(locales_.size()))
    if (const std::string* text = lookUp(locales_[selected_])) return *text;
  if (!locales_.empty())
    if (const std::string* text = lookUp(locales_.front())) return *text;
  return *missing_.emplace(key).first;
}

}  // namespace engine
