#pragma once

#include <SDL.h>

#include <string>

#include "engine/render/RasterCache.h"

namespace engine {

// Keeps one texture of a sprite drawn huge (a zoomed background) within what every GPU takes.
inline constexpr int kMaxRasterSide = 2048;

// The width to rasterise a sprite at when drawn drawWidth x drawHeight pixels: enough for both
// drawn sides at its own aspect, since the picture is stretched to the drawn box, rounded up to
// `step` and kept within kMaxRasterSide.
int RasterWidth(float drawWidth, float drawHeight, float naturalWidth, float naturalHeight, int step);
// An SVG rasterised `width` pixels wide, or a PNG decoded; width 0 gives the picture's own size.
// Null, with SDL_image's error set, when the bytes are no such picture.
SDL_Surface* Decode(const std::string& bytes, bool svg, int width);
// An ARGB8888 surface's pixels as a cache keeps them, and back.
RasterPicture ToPicture(const SDL_Surface& argb);
SDL_Surface* FromPicture(const RasterPicture& picture);

}  // namespace engine
