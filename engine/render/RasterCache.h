#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// A rasterised sprite: rows of 0xAARRGGBB pixels, top row first.
struct RasterPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// Keeps sprites rasterised by an earlier run, so that a later start reads them instead of
// rasterising them again. A picture is keyed by its source's bytes and the width it was drawn
// at, so a changed sprite file never finds the picture of its old self. What a cache gives back
// is checked before use; a cache that can keep nothing simply finds nothing.
class RasterCache {
 public:
  virtual ~RasterCache() = default;
  virtual std::optional<RasterPicture> Find(std::string_view source, int width) = 0;
  virtual void Keep(std::string_view source, int width, const RasterPicture& picture) = 0;
  // The widths a picture of this source may be kept at, to read ahead of their use; a width
  // listed may still turn out damaged when read.
  virtual std::vector<int> Widths(std::string_view source) = 0;
};

}  // namespace engine
