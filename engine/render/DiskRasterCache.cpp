#include "engine/render/DiskRasterCache.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr char kMagic[8] = {'T', 'P', 'R', 'A', 'S', 'T', 'R', '1'};
// Far beyond any sprite the renderer makes (2048 px at most a side), so a header that claims more
// is damaged, and reading it costs no more than the largest real picture.
constexpr int kMaxSide = 4096;

struct Header {
  char magic[8];
  std::uint64_t keyA;
  std::uint64_t keyB;
  std::uint64_t sourceLength;
  std::int32_t width;
  std::int32_t height;
  std::uint64_t checksum;
};

// A fast 64-bit hash, eight bytes a step, mixed at the end: enough to tell pictures and sources
// apart and to find damage, which is all a cache that is checked before use needs.
std::uint64_t Hash(const void* data, std::size_t size, std::uint64_t seed) {
  constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ull;
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::uint64_t hash = seed ^ (size * kMultiplier);
  std::size_t at = 0;
  for (; at + 8 <= size; at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + at, 8);
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> 29;
  }
  for (; at < size; ++at) hash = (hash ^ bytes[at]) * 0x100000001b3ull;
  hash ^= hash >> 32;
  hash *= 0xd6e8feb86659fd93ull;
  return hash ^ (hash >> 32);
}

// Two independent hashes of the source and of the rasteriser's version, which may draw the same
// file differently: a stale picture never matches.
std::pair<std::uint64_t, std::uint64_t> KeyOf(std::string_view source) {
  const SDL_version* version = IMG_Linked_Version();
  const std::uint64_t rasteriser = static_cast<std::uint64_t>(version->major) << 32 |
                                   static_cast<std::uint64_t>(version->minor) << 16 | version->patch;
  return {Hash(source.data(), source.size(), 0x243f6a8885a308d3ull ^ rasteriser),
          Hash(source.data(), source.size(), 0x13198a2e03707344ull + rasteriser * 0xa4093822299f31d0ull)};
}

std::uint64_t Checksum(const RasterPicture& picture) {
  return Hash(picture.pixels.data(), picture.pixels.size() * sizeof(std::uint32_t), 0x082efa98ec4e6c89ull);
}

std::string Hex(std::uint64_t value) {
  static const char digits[] = "0123456789abcdef";
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = digits[value & 0xf];
  return text;
}

bool WriteAll(int file, const void* data, std::size_t size) {
  const auto* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::write(file, at, size);
    if (written < 0) return false;
    at += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> DiskRasterCache::ChosenFolder() {
  const char* chosen = std::getenv("TIDEPAW_CACHE_DIR");
  if (chosen == nullptr || *chosen == '\0') return std::nullopt;
  return std::filesystem::path(chosen);
}

std::optional<std::filesystem::path> DiskRasterCache::UserFolder() {
  if (std::optional<std::filesystem::path> chosen = ChosenFolder()) return chosen;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && xdg[0] == '/')
    return std::filesystem::path(xdg) / "tidepaw";
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
    return std::filesystem::path(home) / ".cache" / "tidepaw";
  return std::nullopt;
}

DiskRasterCache::DiskRasterCache(std::filesystem::path folder, std::uintmax_t limit)
    : folder_(std::move(folder)), limit_(limit) {}

std::string DiskRasterCache::KeyName(std::string_view source) {
  const auto [a, b] = KeyOf(source);
  return Hex(a) + Hex(b);
}

std::filesystem::path DiskRasterCache::EntryFile(std::string_view source, int width) const {
  return folder_ / (KeyName(source) + "-" + std::to_string(width) + ".raster");
}

std::vector<int> DiskRasterCache::Widths(std::string_view source) {
  if (!listed_) {
    listed_.emplace();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
      // "<32 hex digits>-<width>.raster"; anything else is not an entry.
      const std::string name = entry.path().filename().string();
      const std::size_t dash = name.find('-');
      if (dash != 32 || !name.ends_with(".raster")) continue;
      const std::string digits = name.substr(dash + 1, name.size() - dash - 1 - 7);
      if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos)
        continue;
      const int width = std::stoi(digits);
      if (width >= 1 && width <= kMaxSide) (*listed_)[name.substr(0, dash)].push_back(width);
    }
  }
  const auto found = listed_->find(KeyName(source));
  return found == listed_->end() ? std::vector<int>{} : found->second;
}

std::optional<RasterPicture> DiskRasterCache::Find(std::string_view source, int width) {
  std::ifstream in(EntryFile(source, width), std::ios::binary);
  if (!in) return std::nullopt;
  Header header{};
  const auto [a, b] = KeyOf(source);
  RasterPicture picture;
  const bool headerSound = in.read(reinterpret_cast<char*>(&header), sizeof header) &&
                           std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.keyA == a &&
                           header.keyB == b && header.sourceLength == source.size() &&
                           header.width == width && header.height >= 1 && header.height <= kMaxSide &&
                           width >= 1 && width <= kMaxSide;
  if (headerSound) {
    picture.width = header.width;
    picture.height = header.height;
    picture.pixels.resize(static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height));
    const auto bytes = static_cast<std::streamsize>(picture.pixels.size() * sizeof(std::uint32_t));
    // Exactly the pixels and nothing after them: a file cut short or run on is not this picture.
    if (in.read(reinterpret_cast<char*>(picture.pixels.data()), bytes) && in.peek() == EOF &&
        Checksum(picture) == header.checksum)
      return picture;
  }
  if (!damageNoted_) {
    damageNoted_ = true;
    Log::Info("a sprite kept in " + folder_.string() + " was damaged and is drawn again");
  }
  return std::nullopt;
}

void DiskRasterCache::Keep(std::string_view source, int width, const RasterPicture& picture) {
  if (!writable_ || picture.width != width || picture.height < 1 || picture.height > kMaxSide ||
      picture.pixels.size() !=
          static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
    return;
  if (!MakeFolder()) return;
  const auto [a, b] = KeyOf(source);
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.keyA = a;
  header.keyB = b;
  header.sourceLength = source.size();
  header.width = picture.width;
  header.height = picture.height;
  header.checksum = Checksum(picture);
  const std::filesystem::path file = EntryFile(source, width);
  const std::filesystem::path temporary = file.string() + ".tmp" + std::to_string(::getpid());
  const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (out < 0) return TurnOff(std::strerror(errno));
  const std::size_t pixelBytes = picture.pixels.size() * sizeof(std::uint32_t);
  const bool written =
      WriteAll(out, &header, sizeof header) && WriteAll(out, picture.pixels.data(), pixelBytes);
  const bool closed = ::close(out) == 0;
  std::error_code error;
  if (!written || !closed) {
    const std::string why = std::strerror(errno);
    std::filesystem::remove(temporary, error);
    return TurnOff(why);
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return TurnOff(error.message());
  }
  *held_ += sizeof header + pixelBytes;
  if (*held_ > limit_) DropOldest();
}

bool DiskRasterCache::MakeFolder() {
  if (held_) return true;
  std::error_code error;
  if (!std::filesystem::is_directory(folder_, error)) {
    std::filesystem::create_directories(folder_, error);
    if (error) {
      TurnOff(error.message());
      return false;
    }
    // Only the user reads what their game kept.
    ::chmod(folder_.c_str(), 0700);
  }
  held_ = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error))
    if (entry.is_regular_file(error)) *held_ += entry.file_size(error);
  return true;
}

void DiskRasterCache::DropOldest() {
  struct Entry {
    std::filesystem::file_time_type written;
    std::uintmax_t size;
    std::filesystem::path file;
  };
  std::vector<Entry> entries;
  std::error_code error;
  std::uintmax_t held = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    if (!entry.is_regular_file(error)) continue;
    entries.push_back({entry.last_write_time(error), entry.file_size(error), entry.path()});
    held += entries.back().size;
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& x, const Entry& y) { return x.written < y.written; });
  for (const Entry& entry : entries) {
    if (held <= limit_) break;
    if (std::filesystem::remove(entry.file, error)) held -= entry.size;
  }
  held_ = held;
}

void DiskRasterCache::TurnOff(const std::string& why) {
  writable_ = false;
  Log::Info("sprites are not kept in " + folder_.string() + " (" + why + "); they are drawn at every start");
}

}  // namespace engine
