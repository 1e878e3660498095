#include "engine/render/OutlinedText.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

SDL_Surface* ComposeOutlined(SDL_Surface* rendered, int rim, SDL_Color face, SDL_Color outline) {
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> glyphs(
      SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
  if (!glyphs) return nullptr;
  const int width = glyphs->w + 2 * rim;
  const int height = glyphs->h + 2 * rim;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out == nullptr) return nullptr;
  // Premultiplied red, green, blue and opacity, 0 to 1, while the stamps are laid.
  std::vector<float> picture(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0.0f);
  const auto stamp = [&](int left, int top, SDL_Color color) {
    const float tint[3] = {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f};
    for (int y = 0; y < glyphs->h; ++y) {
      const auto* row =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) + y * glyphs->pitch);
      float* at = &picture[(static_cast<std::size_t>(top + y) * width + left) * 4];
      for (int x = 0; x < glyphs->w; ++x, at += 4) {
        const float alpha = static_cast<float>(row[x] >> 24) / 255.0f * color.a / 255.0f;
        if (alpha <= 0.0f) continue;
        for (int c = 0; c < 3; ++c) at[c] = tint[c] * alpha + at[c] * (1.0f - alpha);
        at[3] = alpha + at[3] * (1.0f - alpha);
      }
    }
  };
  for (const auto& [dx, dy] : {std::pair{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}})
    stamp(rim + dx * rim, rim + dy * rim, outline);
  stamp(rim, rim, face);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
    const float* at = &picture[static_cast<std::size_t>(y) * width * 4];
    for (int x = 0; x < width; ++x, at += 4) {
      const float alpha = at[3];
      const auto channel = [alpha](float premultiplied) {
        return static_cast<Uint32>(std::lround(std::clamp(premultiplied / alpha, 0.0f, 1.0f) * 255.0f));
      };
      row[x] = alpha <= 0.0f ? 0u
                             : static_cast<Uint32>(std::lround(alpha * 255.0f)) << 24 | channel(at[0]) << 16 |
                                   channel(at[1]) << 8 | channel(at[2]);
    }
  }
  return out;
}

}  // namespace engine
