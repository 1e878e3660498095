#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/SystemFont.h"

namespace engine {
namespace {

// DejaVu Sans covers Latin and Cyrillic; asking for Russian keeps fontconfig from answering a
// font without Cyrillic when DejaVu is missing.
constexpr const char* kWanted = "DejaVu Sans:style=Book:lang=ru";

bool IsFontFile(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

std::filesystem::path Fontconfig() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return {};
  std::filesystem::path found;
  Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(kWanted)));
  if (wanted && FcConfigSubstitute(config, wanted.get(), FcMatchPattern)) {
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(config, wanted.get(), &result));
    FcChar8* file = nullptr;
    if (match && result == FcResultMatch &&
        FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch)
      found = reinterpret_cast<const char*>(file);
  }
  FcConfigDestroy(config);
  return found;
}

}  // namespace

std::filesystem::path SystemFont(const char* chosen) {
  if (chosen != nullptr && *chosen != '\0') {
    if (IsFontFile(chosen)) return chosen;
    Log::Error(std::string("font ") + Quoted(chosen) +
               " (from TIDEPAW_FONT) does not exist; asking fontconfig");
  }
  const std::filesystem::path found = Fontconfig();
  if (!found.empty() && IsFontFile(found)) return found;
  Log::Error(
      "no font found, texts are off: install DejaVu Sans (fonts-dejavu-core), or set TIDEPAW_FONT to a "
      ".ttf file");
  return {};
}

}  // namespace engine
