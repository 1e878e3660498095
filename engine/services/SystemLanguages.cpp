#include "engine/services/SystemLanguages.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

// "ru_RU.UTF-8@latin" as "ru_RU": the code set and the modifier say nothing of the language.
std::string LanguageOf(std::string_view locale) {
  return std::string(locale.substr(0, locale.find_first_of(".@")));
}

const char* ProcessVariable(const char* name) { return std::getenv(name); }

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

std::vector<std::string> SdlSystemLanguages::Preferred() const {
#ifndef __EMSCRIPTEN__
  // SDL reads only LANG and LANGUAGE here, and not in gettext's order.
  return LanguagesFromEnvironment(&ProcessVariable);
#else
  std::vector<std::string> languages;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (locales == nullptr) return languages;
  for (const SDL_Locale* locale = locales; locale->language != nullptr; ++locale)
    languages.push_back(locale->country ? std::string(locale->language) + "_" + locale->country
                                        : std::string(locale->language));
  SDL_free(locales);
  return languages;
#endif
}

}  // namespace engine
