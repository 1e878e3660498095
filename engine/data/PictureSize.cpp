/*
 * Finds a picture's declared size from its first bytes without decoding it, at fixed offsets for a
 * PNG and by a plain text search for an SVG.
 */
#include "engine/data/PictureSize.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace engine {
namespace {

// Everything a picture's size needs lies well inside this many bytes.
constexpr std::size_t kHeadBytes = 4096;

}  // namespace

Vec2 PictureSize(std::string_view head, bool png) {
  head = head.substr(0, kHeadBytes);
  if (png) {
    // A PNG holds its width at bytes 16 to 19 and its height at 20 to 23, both big-endian.
    if (head.size() < 24) return {};
    const auto be32 = [&](std::size_t at) {
      return static_cast<float>(
          (static_cast<unsigned char>(head[at]) << 24) | (static_cast<unsigned char>(head[at + 1]) << 16) |
          (static_cast<unsigned char>(head[at + 2]) << 8) | static_cast<unsigned char>(head[at + 3]));
    };
    return {be32(16), be32(20)};
  }
  const auto attribute = [&](const std::string& name) -> std::string {
    const std::size_t at = head.find(" " + name + "=\"");
    if (at == std::string_view::npos) return "";
    // Skips the space, the name, the equals sign and the opening quote.
    const std::size_t begin = at + name.size() + 3;
    return std::string(head.substr(begin, head.find('"', begin) - begin));
  };
  float x = 0, y = 0, w = 0, h = 0;
  // "0 0 64 32" gives 64 by 32; with fewer than four numbers read, width and height decide, and a
  // missing one counts as 0.
  if (std::sscanf(attribute("viewBox").c_str(), "%f %f %f %f", &x, &y, &w, &h) == 4) return {w, h};
  return {std::strtof(attribute("width").c_str(), nullptr),
          std::strtof(attribute("height").c_str(), nullptr)};
}

Vec2 ReadPictureSize(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::string head(kHeadBytes, '\0');
  stream.read(head.data(), static_cast<std::streamsize>(head.size()));
  // A file that cannot be opened reads 0 bytes, and the size comes out zero.
  head.resize(static_cast<std::size_t>(stream.gcount()));
  return PictureSize(head, file.extension() == ".png");
}

}  // namespace engine
