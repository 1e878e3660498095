#include "engine/render/SpriteTextures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/PictureSize.h"
#include "engine/render/SpriteRaster.h"

namespace engine {
namespace {

bool ReadWhole(const std::filesystem::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad() && !bytes.empty();
}

bool IsFile(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

void MirrorRows(SDL_Surface& picture) {
  for (int y = 0; y < picture.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture.pixels) + y * picture.pitch);
    std::reverse(row, row + picture.w);
  }
}

}  // namespace

SpriteTextures::SpriteTextures(std::filesystem::path folder, RasterCache* cache)
    : folder_(std::move(folder)), cache_(cache) {}

void SpriteTextures::UseRenderer(SDL_Renderer* renderer) {
  for (auto& [id, source] : sprites_) source.textures.clear();
  renderer_ = renderer;
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SpriteTextures::Source& SpriteTextures::SourceOf(const std::string& id) {
  if (auto found = sprites_.find(id); found != sprites_.end()) return found->second;
  // Kept even when unusable, so a bad sprite is reported once and not looked for every frame.
  Source& source = sprites_[id];
  const std::filesystem::path svg = folder_ / (id + ".svg");
  const std::filesystem::path png = folder_ / (id + ".png");
  if (IsFile(svg)) {
    source.file = svg;
    source.svg = true;
  } else if (IsFile(png)) {
    source.file = png;
  } else {
    Log::Error("sprite '" + id + "' is missing: no file " + svg.string() + " (nor .png)");
    return source;
  }
  if (!ReadWhole(source.file, source.bytes)) {
    Log::Error("sprite '" + id + "' is unreadable: " + source.file.string() +
               " could not be read or is empty");
    return source;
  }
  // An SVG's header gives its shape, which is all the sizing needs; rasterising the picture at
  // its own size only to learn that would cost a whole extra rasterisation.
  if (source.svg) {
    const Vec2 declared = PictureSize(source.bytes, false);
    if (declared.x > 0.0f && declared.y > 0.0f) {
      source.naturalWidth = declared.x;
      source.naturalHeight = declared.y;
      source.usable = true;
      return source;
    }
  }
  SdlOwned<SDL_Surface> natural(Decode(source.bytes, source.svg, 0));
  if (!natural || natural->w <= 0 || natural->h <= 0) {
    Log::Error("sprite '" + id + "' is broken: " + source.file.string() + ": " + IMG_GetError());
    return source;
  }
  source.naturalWidth = static_cast<float>(natural->w);
  source.naturalHeight = static_cast<float>(natural->h);
  source.usable = true;
  // A PNG has only this one size, so its first decoding is its texture.
  if (!source.svg) {
    ++rasterisations_;
    Upload(source, id, static_cast<int>(source.naturalWidth), std::move(natural));
  }
  return source;
}

SpriteTextures::Texture* SpriteTextures::Find(const std::string& id, float drawWidth, float drawHeight) {
  Source& source = SourceOf(id);
  if (!source.usable) return nullptr;
  const int width =
      source.svg ? RasterWidth(drawWidth, drawHeight, source.naturalWidth, source.naturalHeight, kSizeStep)
                 : static_cast<int>(source.naturalWidth);
  auto found = source.textures.find(width);
  if (found == source.textures.end() && source.svg) {
    // A kept picture is read at once; a new size of a sprite already shown waits for the end of
    // the frame, which draws the nearest size it has meanwhile.
    if (SdlOwned<SDL_Surface> kept = FromCache(source, width)) {
      if (!Upload(source, id, width, std::move(kept))) return nullptr;
      found = source.textures.find(width);
    } else if (deferNewSizes_ && !source.textures.empty()) {
      if (std::find(pending_.begin(), pending_.end(), std::pair{id, width}) == pending_.end())
        pending_.emplace_back(id, width);
      found = std::min_element(source.textures.begin(), source.textures.end(),
                               [width](const auto& a, const auto& b) {
                                 return std::abs(a.first - width) < std::abs(b.first - width);
                               });
    }
  }
  if (found == source.textures.end()) {
    // The cache was asked above: an SVG not found there is rasterised, and kept there.
    SdlOwned<SDL_Surface> surface = source.svg ? Rasterise(source, width) : Decoded(source);
    if (!surface) {
      Log::Error("sprite '" + id + "' could not be drawn " + std::to_string(width) + " px wide from " +
                 source.file.string() + ": " + IMG_GetError());
      source.usable = false;
      return nullptr;
    }
    if (!Upload(source, id, width, std::move(surface))) return nullptr;
    found = source.textures.find(width);
  }
  found->second.lastUsed = frame_;
  found->second.readAhead = false;
  return &found->second;
}

SdlOwned<SDL_Surface> SpriteTextures::Decoded(const Source& source) {
  SdlOwned<SDL_Surface> decoded(Decode(source.bytes, false, 0));
  if (decoded) ++rasterisations_;
  return decoded;
}

SdlOwned<SDL_Surface> SpriteTextures::FromCache(const Source& source, int width) {
  if (cache_ == nullptr) return nullptr;
  std::optional<RasterPicture> kept = cache_->Find(source.bytes, width);
  SdlOwned<SDL_Surface> surface(kept ? FromPicture(*kept) : nullptr);
  if (surface) ++cacheReads_;
  return surface;
}

SdlOwned<SDL_Surface> SpriteTextures::Rasterise(const Source& source, int width) {
  SdlOwned<SDL_Surface> drawn(Decode(source.bytes, true, width));
  if (!drawn) return nullptr;
  ++rasterisations_;
  // One pixel layout whether read or rasterised, so a sprite draws the same either way: SDL
  // blends each layout by its own path, which round differently.
  SdlOwned<SDL_Surface> argb(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (argb && cache_ != nullptr) cache_->Keep(source.bytes, width, ToPicture(*argb));
  return argb;
}

bool SpriteTextures::Upload(Source& source, const std::string& id, int width, SdlOwned<SDL_Surface> surface) {
  SdlOwned<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) {
    Log::Error("sprite '" + id + "' could not become a texture " + std::to_string(surface->w) + "x" +
               std::to_string(surface->h) + ": " + SDL_GetError());
    source.usable = false;
    return false;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  Texture& entry = source.textures[width];
  entry = Texture{};
  entry.texture = std::move(texture);
  entry.width = surface->w;
  entry.height = surface->h;
  entry.lastUsed = frame_;
  if (software_) entry.pixels.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  return true;
}

SDL_Texture* SpriteTextures::SizedFor(Texture& cached, const SpriteDraw& draw, SDL_Rect& onScreen) {
  if (!cached.pixels || draw.rotation != 0.0f || draw.fillAmount < 1.0f) return nullptr;
  // Whole pixels as SDL's software renderer takes them from a float rectangle: cut towards zero.
  onScreen = {static_cast<int>(draw.x - draw.w / 2.0f), static_cast<int>(draw.y - draw.h / 2.0f),
              static_cast<int>(draw.w), static_cast<int>(draw.h)};
  if (onScreen.w < 1 || onScreen.h < 1 || onScreen.w > kMaxRasterSide || onScreen.h > kMaxRasterSide)
    return nullptr;
  for (SizedTexture& sized : cached.sized) {
    if (sized.width == onScreen.w && sized.height == onScreen.h && sized.flipX == draw.flipX) {
      sized.lastUsed = frame_;
      return sized.texture.get();
    }
  }
  SdlOwned<SDL_Surface> picture(
      SDL_CreateRGBSurfaceWithFormat(0, onScreen.w, onScreen.h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!picture || SDL_SoftStretchLinear(cached.pixels.get(), nullptr, picture.get(), nullptr) != 0)
    return nullptr;
  if (draw.flipX) MirrorRows(*picture);
  SdlOwned<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer_, picture.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  if (cached.sized.size() >= kSizesKept) {
    cached.sized.erase(std::min_element(
        cached.sized.begin(), cached.sized.end(),
        [](const SizedTexture& a, const SizedTexture& b) { return a.lastUsed < b.lastUsed; }));
  }
  cached.sized.push_back({std::move(texture), onScreen.w, onScreen.h, draw.flipX, frame_});
  return cached.sized.back().texture.get();
}

void SpriteTextures::KeepLastFrames() {
  for (auto& [id, source] : sprites_) {
    for (auto& [width, texture] : source.textures) {
      if (texture.lastUsed == frame_ - 1) texture.lastUsed = frame_;
      for (SizedTexture& sized : texture.sized)
        if (sized.lastUsed == frame_ - 1) sized.lastUsed = frame_;
    }
  }
}

void SpriteTextures::PrepareWaiting() {
  // One a frame, so that a window opening with many new sizes spreads them over the frames after.
  while (!pending_.empty()) {
    const auto [id, width] = pending_.front();
    pending_.erase(pending_.begin());
    auto source = sprites_.find(id);
    if (source == sprites_.end() || !source->second.usable || source->second.textures.contains(width))
      continue;
    SdlOwned<SDL_Surface> surface = Rasterise(source->second, width);
    if (surface) Upload(source->second, id, width, std::move(surface));
    return;
  }
}

bool SpriteTextures::ReadAheadOne() {
  if (!toReadAhead_) {
    toReadAhead_.emplace();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error))
      if (entry.path().extension() == ".svg") toReadAhead_->push_back(entry.path().stem().string());
  }
  while (!toReadAhead_->empty()) {
    const std::string id = std::move(toReadAhead_->back());
    toReadAhead_->pop_back();
    // Only a sprite the cache holds pictures of is read as a sprite: one never drawn, broken or
    // not, stays unread, as it would without reading ahead.
    std::string bytes;
    if (!ReadWhole(folder_ / (id + ".svg"), bytes)) continue;
    const std::vector<int> widths = cache_->Widths(bytes);
    if (widths.empty()) continue;
    Source& source = SourceOf(id);
    if (!source.usable || !source.svg || source.bytes != bytes) continue;
    for (int width : widths) {
      if (source.textures.contains(width)) continue;
      SdlOwned<SDL_Surface> kept = FromCache(source, width);
      if (kept && Upload(source, id, width, std::move(kept))) source.textures[width].readAhead = true;
    }
    return true;
  }
  return false;
}

void SpriteTextures::EndFrame(int keepFrames) {
  const bool waited = !pending_.empty();
  PrepareWaiting();
  // Not after the first frame, which a start waits on to show.
  if (!waited && readAhead_ && frame_ > 0 && cache_ != nullptr && !ReadAheadOne()) readAhead_ = false;
  ++frame_;
  const long oldest = frame_ - keepFrames;
  for (auto& [id, source] : sprites_) {
    std::erase_if(source.textures, [oldest](const auto& entry) {
      return !entry.second.readAhead && entry.second.lastUsed < oldest;
    });
    for (auto& [width, texture] : source.textures)
      std::erase_if(texture.sized, [oldest](const SizedTexture& sized) { return sized.lastUsed < oldest; });
  }
}

int SpriteTextures::Count() const {
  int count = 0;
  for (const auto& [id, source] : sprites_) count += static_cast<int>(source.textures.size());
  return count;
}

}  // namespace engine
