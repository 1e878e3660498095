#pragma once

#include <SDL.h>

#include <filesystem>

namespace engine {

// Writes the surface as a PNG file; false, with SDL's error set, when the file cannot be made or
// the disk fills while it is written.
bool WritePng(SDL_Surface& picture, const std::filesystem::path& file);

}  // namespace engine
