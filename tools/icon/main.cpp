// Renders an SVG at a square size into a PNG: the desktop icons are made from one drawing at build
// time, so no rendered copy of it is kept in the source tree.
//   tidepaw_icon IN.svg SIZE OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
  int size = 0;
  const std::string_view sizeText = argc == 4 ? argv[2] : "";
  const auto [end, error] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
  if (argc != 4 || error != std::errc() || end != sizeText.data() + sizeText.size() || size < 1 ||
      size > 4096) {
    std::fprintf(stderr, "usage: tidepaw_icon IN.svg SIZE OUT.png (SIZE from 1 to 4096)\n");
    return 2;
  }
  SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
  SDL_Surface* icon = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
  if (in) SDL_RWclose(in);
  if (icon == nullptr) {
    std::fprintf(stderr, "tidepaw_icon: %s cannot be drawn: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  SDL_RWops* out = SDL_RWFromFile(argv[3], "wb");
  const bool saved = out != nullptr && IMG_SavePNG_RW(icon, out, 0) == 0;
  const bool closed = out != nullptr && SDL_RWclose(out) == 0;
  SDL_FreeSurface(icon);
  if (!saved || !closed) {
    std::fprintf(stderr, "tidepaw_icon: %s cannot be written: %s\n", argv[3], SDL_GetError());
    return 1;
  }
  return 0;
}
