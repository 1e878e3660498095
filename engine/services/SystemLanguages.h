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

// The system's own list, through SDL; empty when SDL cannot tell.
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
