#include "engine/render/PngFile.h"

#include <SDL_image.h>

namespace engine {

bool WritePng(SDL_Surface& picture, const std::filesystem::path& file) {
  // The file is closed here, not by SDL_image, because a full disk shows only when the last
  // buffered bytes are flushed at close, and SDL_image ignores what the close answers.
  SDL_RWops* out = SDL_RWFromFile(file.string().c_str(), "wb");
  const bool saved = out != nullptr && IMG_SavePNG_RW(&picture, out, 0) == 0;
  const bool closed = out != nullptr && SDL_RWclose(out) == 0;
  return saved && closed;
}

}  // namespace engine
