#include "engine/services/SystemLanguages.h"

#include <string_view>

namespace engine {
namespace {

// "ru_RU.UTF-8@latin" as "ru_RU": the code set and the modifier say nothing of the language.
std::string LanguageOf(std::string_view locale) {
  return std::string(locale.substr(0, locale.find_first_of(".@")));
}

}  // namespace

std::vector<std::string> LanguagesFromEnvironment(const char* (*variable)(const char* name)) {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  std::vector<std::string> languages;
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return languages;
  if (const char* list = variable("LANGUAGE"); list != nullptr) {
    std::string_view rest = list;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      const std::string language = LanguageOf(rest.substr(0, colon));
      if (!language.empty()) languages.push_back(language);
      rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
  }
  languages.push_back(LanguageOf(locale));
  return languages;
}

}  // namespace engine
