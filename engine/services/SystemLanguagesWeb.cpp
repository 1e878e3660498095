#include <SDL.h>

#include "engine/services/SystemLanguages.h"

namespace engine {

// The browser's own list (navigator.languages), which SDL reads for us.
std::vector<std::string> SdlSystemLanguages::Preferred() const {
  std::vector<std::string> languages;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (locales == nullptr) return languages;
  for (const SDL_Locale* locale = locales; locale->language != nullptr; ++locale)
    languages.push_back(locale->country ? std::string(locale->language) + "_" + locale->country
                                        : std::string(locale->language));
  SDL_free(locales);
  return languages;
}

}  // namespace engine
