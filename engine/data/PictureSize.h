#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/Vec3.h"

namespace engine {

// The size a picture declares in its first bytes: an SVG's view box (or width and height), a
// PNG's header. Zero when the header says nothing usable.
Vec2 PictureSize(std::string_view head, bool png);
// The same, read from the start of a file; a ".png" file is read as a PNG.
Vec2 ReadPictureSize(const std::filesystem::path& file);

}  // namespace engine
