#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whether `url` is an absolute http or https address with a host: the only kind the game hands to
// the system, since anything else (a file, a script, another program's scheme) would run or open
// something on the player's machine instead of a web page.
bool IsWebAddress(std::string_view url);

// Opens a web address in the player's browser.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when it was not opened: not a web address (IsWebAddress), or the system refused.
  virtual bool Open(const std::string& url) = 0;
};

// The system's browser, through SDL_OpenURL.
class SdlUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
};

// The null backend: opens nothing and remembers the web addresses it was asked to open.
class RecordingUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
