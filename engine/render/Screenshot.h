#pragma once

#include <SDL.h>

#include <filesystem>

namespace engine {

// Reads what the renderer's target holds now and writes it as a PNG; false, with one error line
// naming the file, when the picture cannot be read or the file cannot be written whole (a full
// disk included).
bool WriteScreenshot(SDL_Renderer* renderer, int width, int height, const std::filesystem::path& file);

}  // namespace engine
