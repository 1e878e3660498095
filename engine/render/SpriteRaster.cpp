#include "engine/render/SpriteRaster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

int RasterWidth(float drawWidth, float drawHeight, float naturalWidth, float naturalHeight, int step) {
  const float aspect = naturalWidth / naturalHeight;
  const float needed = std::max(drawWidth, drawHeight * aspect);
  const int limit = std::max(step, static_cast<int>(kMaxRasterSide * std::min(1.0f, aspect)) / step * step);
  const int rounded = static_cast<int>(std::ceil(needed / step)) * step;
  return std::clamp(rounded, step, limit);
}

SDL_Surface* Decode(const std::string& bytes, bool svg, int width) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return nullptr;
  // SDL_image leaks a little of every SVG it parses but cannot size; a file that is no SVG at all
  // need not get that far.
  if (svg && IMG_isSVG(stream) == 0) {
    SDL_RWclose(stream);
    IMG_SetError("it holds no <svg> element");
    return nullptr;
  }
  SDL_Surface* surface = svg ? IMG_LoadSizedSVG_RW(stream, width, 0) : IMG_Load_RW(stream, 0);
  SDL_RWclose(stream);
  return surface;
}

RasterPicture ToPicture(const SDL_Surface& argb) {
  RasterPicture picture{argb.w, argb.h, {}};
  picture.pixels.resize(static_cast<std::size_t>(argb.w) * static_cast<std::size_t>(argb.h));
  for (int y = 0; y < argb.h; ++y)
    std::memcpy(&picture.pixels[static_cast<std::size_t>(y) * argb.w],
                static_cast<const Uint8*>(argb.pixels) + y * argb.pitch,
                static_cast<std::size_t>(argb.w) * sizeof(std::uint32_t));
  return picture;
}

SDL_Surface* FromPicture(const RasterPicture& picture) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch,
                &picture.pixels[static_cast<std::size_t>(y) * picture.width],
                static_cast<std::size_t>(picture.width) * sizeof(std::uint32_t));
  return surface;
}

}  // namespace engine
