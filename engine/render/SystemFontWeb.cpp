#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/SystemFont.h"

namespace engine {
namespace {

// The page carries its one font in its content package at this path (web/CMakeLists.txt), as a
// page has no system fonts to ask for; the environment has nothing to choose from either.
constexpr const char* kPageFont = "/fonts/DejaVuSans.ttf";

}  // namespace

std::filesystem::path SystemFont(const char*) {
  std::error_code error;
  if (std::filesystem::is_regular_file(kPageFont, error)) return kPageFont;
  Log::Error(std::string("no font found, texts are off: the page's package has no ") + Quoted(kPageFont));
  return {};
}

}  // namespace engine
