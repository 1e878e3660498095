#include "engine/render/Screenshot.h"

#include <SDL_image.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SdlTextures.h"

namespace engine {

bool WriteScreenshot(SDL_Renderer* renderer, int width, int height, const std::filesystem::path& file) {
  SdlOwned<SDL_Surface> shot(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
  if (!shot ||
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels, shot->pitch) != 0) {
    Log::Error("screenshot " + file.string() + " not written: the picture could not be read (" +
               SDL_GetError() + ")");
    return false;
  }
  // The file is closed here, not by SDL_image, because a full disk shows only when the last
  // buffered bytes are flushed at close, and SDL_image ignores what the close answers.
  SDL_RWops* out = SDL_RWFromFile(file.string().c_str(), "wb");
  const bool saved = out != nullptr && IMG_SavePNG_RW(shot.get(), out, 0) == 0;
  const bool closed = out != nullptr && SDL_RWclose(out) == 0;
  if (!saved || !closed) {
    Log::Error("screenshot " + file.string() + " not written: " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
