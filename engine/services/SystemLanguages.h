#pragma once

#include <string>
#include <vector>

namespace engine {

// The languages the player set their system to, most wanted first, as "en" or "en_GB" (a
// language code, then a country code when the system names one). The game's first start picks
// its locale from these.
class SystemLanguages {
 public:
  virtual ~SystemLanguages() = default;
  virtual std::vector<std::string> Preferred() const = 0;
};

// The languages the environment names, as gettext reads them: LANGUAGE's colon-separated list,
// then the first set of LC_ALL, LC_MESSAGES and LANG. A locale of C or POSIX (or none) means the
// user asked for no language: LANGUAGE is then ignored, as gettext ignores it, and the list is
// empty. "ru_RU.UTF-8@latin" gives "ru_RU". `variable` reads one variable (null when unset).
std::vector<std::string> LanguagesFromEnvironment(const char* (*variable)(const char* name));

// The system's own list: the environment's (above) on Linux; in the browser, SDL's, which asks
// the browser.
class SdlSystemLanguages : public SystemLanguages {
 public:
  std::vector<std::string> Preferred() const override;
};

// A list set by hand: the null backend of headless runs and tests, empty until set.
class FixedSystemLanguages : public SystemLanguages {
 public:
  std::vector<std::string> languages;
  std::vector<std::string> Preferred() const override { return languages; }
};

}  // namespace engine
