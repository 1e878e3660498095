#pragma once

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Renderer.h"
#include "engine/render/RasterCache.h"
#include "engine/render/SdlTextures.h"

namespace engine {

// The sprites one renderer draws: "<folder>/<id>.svg" (or ".png"), each file read once, an SVG
// rasterised at the widths it is drawn at (or read back from a raster cache that kept it), kept
// as textures while they are drawn.
class SpriteTextures {
 public:
  // Sprites are rasterised at widths rounded up to this step, so a sprite drawn at many nearby
  // sizes shares one texture.
  static constexpr int kSizeStep = 16;
  // The sizes kept of one texture for a software renderer: a sprite that grows and shrinks in an
  // animation makes a new size every frame, and only the last few are worth keeping.
  static constexpr std::size_t kSizesKept = 4;

  // A texture at one exact drawn size, for a software renderer: drawn one to one, it is blended
  // straight onto the picture instead of being stretched into a scratch picture first.
  struct SizedTexture {
    SdlOwned<SDL_Texture> texture;
    int width = 0;
    int height = 0;
    bool flipX = false;
    long lastUsed = 0;
  };
  struct Texture : KeptTexture {
    bool readAhead = false;  // made before any draw asked for it, and not drawn yet
    // Software renderers only: the pixels, to size from, and the sizes made so far.
    SdlOwned<SDL_Surface> pixels;
    std::vector<SizedTexture> sized;
  };

  // The cache, when given, outlives this.
  SpriteTextures(std::filesystem::path folder, RasterCache* cache);

  // Textures belong to the renderer that made them: a new renderer starts them all afresh.
  void UseRenderer(SDL_Renderer* renderer);
  // A window's frames must be drawn in time: a sprite already shown that is drawn at a new size
  // neither kept in the cache nor made yet is drawn at its nearest size for now and rasterised
  // after the frame, one such size a frame. An offscreen picture is always drawn exactly.
  void DeferNewSizes(bool defer) { deferNewSizes_ = defer; }
  // After each frame with nothing waiting, reads the kept pictures of one more sprite of the
  // folder from the raster cache, so that a window showing them later finds them made; a texture
  // read ahead stays until its first use, and ages from then on as every other.
  void ReadAhead(bool readAhead) { readAhead_ = readAhead; }
  // The texture to draw the sprite with at that size; null, with one error line per sprite, when
  // its file is missing or broken.
  Texture* Find(const std::string& id, float drawWidth, float drawHeight);
  // The texture made to the exact pixel size the draw covers (a software renderer's); null when
  // the draw is turned or cut, or the size cannot be made.
  SDL_Texture* SizedFor(Texture& cached, const SpriteDraw& draw, SDL_Rect& onScreen);

  // The frame is over: one size that waited is made, and what was not used for `keepFrames`
  // frames goes.
  void EndFrame(int keepFrames);
  // The frame shows what the last one did, without drawing it again: what that one used stays fresh.
  void KeepLastFrames();

  int Count() const;
  int Rasterisations() const { return rasterisations_; }
  int CacheReads() const { return cacheReads_; }

 private:
  // One sprite file, read once; its textures keyed by rasterised width.
  struct Source {
    bool usable = false;
    bool svg = false;
    std::filesystem::path file;
    std::string bytes;
    // The picture's own size: an SVG's as its header declares it, a PNG's in pixels.
    float naturalWidth = 0.0f;
    float naturalHeight = 0.0f;
    std::map<int, Texture> textures;
  };

  Source& SourceOf(const std::string& id);
  // The SVG at that width from the cache; null when the cache holds none.
  SdlOwned<SDL_Surface> FromCache(const Source& source, int width);
  // The SVG rasterised at that width, and kept in the cache.
  SdlOwned<SDL_Surface> Rasterise(const Source& source, int width);
  // A PNG decoded again, its texture having been dropped.
  SdlOwned<SDL_Surface> Decoded(const Source& source);
  bool Upload(Source& source, const std::string& id, int width, SdlOwned<SDL_Surface> surface);
  void PrepareWaiting();
  // Reads one more sprite's kept pictures; false once every sprite of the folder was read.
  bool ReadAheadOne();

  std::filesystem::path folder_;
  RasterCache* cache_;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  bool deferNewSizes_ = false;
  bool readAhead_ = false;
  // The folder's sprites still to read ahead, listed at the first frame that reads ahead.
  std::optional<std::vector<std::string>> toReadAhead_;
  long frame_ = 0;
  // Sizes waiting to be rasterised after the frame: sprite id and width.
  std::vector<std::pair<std::string, int>> pending_;
  int rasterisations_ = 0;
  int cacheReads_ = 0;
  std::map<std::string, Source, std::less<>> sprites_;
};

}  // namespace engine
