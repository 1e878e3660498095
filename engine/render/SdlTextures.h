#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Color.h"

namespace engine {

// Frees what SDL made, each kind by its own call.
struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
template <typename T>
using SdlOwned = std::unique_ptr<T, SdlDeleter>;

// A texture kept while it is drawn: dropped once it has not been for a number of frames.
struct KeptTexture {
  SdlOwned<SDL_Texture> texture;
  int width = 0;
  int height = 0;
  long lastUsed = 0;
};

inline Uint8 ToByte(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

inline SDL_Color ToSdl(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// Colours a white picture as it is copied: a tint multiplies it, and its opacity fades it.
inline void Tint(SDL_Texture* texture, SDL_Color color) {
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
}

}  // namespace engine
