#include "engine/services/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  // Blanks and control characters could smuggle a second argument or a header to whatever the
  // system starts; a real address carries them percent-encoded.
  const bool plain = std::all_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7f;
  });
  if (!plain) return false;
  std::string_view rest;
  if (StartsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  // The host part past any user name; "http://@/" and "http:///x" name no host.
  const std::string_view name =
      host.substr(host.find('@') == std::string_view::npos ? 0 : host.find('@') + 1);
  return !name.empty() && name.front() != ':';
}

bool SdlUrlOpener::Open(const std::string& url) {
  if (!IsWebAddress(url)) return false;
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("the browser could not open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

bool RecordingUrlOpener::Open(const std::string& url) {
  if (!IsWebAddress(url)) return false;
  opened_.push_back(url);
  return true;
}

}  // namespace engine
