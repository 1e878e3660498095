#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/Renderer.h"
#include "engine/render/DrawDamage.h"
#include "engine/render/RasterCache.h"

namespace engine {

// Draws through an SDL_Renderer: into a window, or into a software surface of its own for
// screenshots and benchmarks. Sprites come from "<spriteFolder>/<id>.svg" (or ".png"), rasterised
// on first use at the pixel size they are drawn at; texts use DejaVu Sans through SDL_ttf.
class SdlRenderer final : public Renderer {
 public:
  // Sprites are rasterised at widths rounded up to this step, so a sprite drawn at many nearby
  // sizes shares one texture.
  static constexpr int kSizeStep = 16;
  // A cached texture or font not used for this many frames is dropped.
  static constexpr int kKeepFrames = 300;

  struct Stats {
    int spritesDrawn = 0;  // in the last finished frame, solid and missing boxes included
    int textsDrawn = 0;    // in the last finished frame
    int spriteTextures = 0;
    int textTextures = 0;
    int fonts = 0;
    int rasterisations = 0;  // sprite rasterisations since the renderer was made
    int cacheReads = 0;      // sprites read from the raster cache instead
  };

  // Accelerated with vsync, falling back to software. Null, with an error line, when SDL has
  // neither for this window.
  // Sprites rasterised once are kept in `cache` when one is given, which outlives the renderer.
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, const std::filesystem::path& spriteFolder,
                                                RasterCache* cache = nullptr);
  // A software renderer into an RGB888 surface; needs no display and no SDL_Init. Creating one
  // loads nothing: sprites and fonts are read when first drawn.
  static std::unique_ptr<SdlRenderer> Offscreen(int width, int height,
                                                const std::filesystem::path& spriteFolder,
                                                RasterCache* cache = nullptr);

  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void BeginFrame(Color clear) override;
  void DrawSprite(const SpriteDraw& draw) override;
  void DrawText(const TextDraw& draw) override;
  void EndFrame() override;
  bool SaveScreenshot(const std::filesystem::path& file) override;

  // Gives an offscreen renderer a new pixel size; its picture and textures start afresh. A window
  // renderer follows its window and ignores this.
  void Resize(int width, int height);
  int Width() const;
  int Height() const;
  // The offscreen picture, everything drawn so far included; null for a window renderer.
  SDL_Surface* Surface();
  Stats GetStats() const;
  // The width in pixels `text` takes on one line at `pixelSize` (rounded, as drawn), before any
  // shrinking to a box; -1 when there is no font.
  int TextWidth(const std::string& text, float pixelSize);
  // The one-line texts a text is drawn as, each at the size it is drawn at: broken between words
  // when it may wrap, shrunk to its box when it is still too wide. None when there is no font.
  std::vector<TextDraw> LayOut(const TextDraw& draw);

 private:
  struct Deleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(TTF_Font* font) const;
  };
  template <typename T>
  using Owned = std::unique_ptr<T, Deleter>;

  // A sprite's texture at one exact drawn size, for a software renderer: drawn one to one, it is
  // blended straight onto the picture instead of being stretched into a scratch picture first.
  struct SizedTexture {
    Owned<SDL_Texture> texture;
    int width = 0;
    int height = 0;
    bool flipX = false;
    long lastUsed = 0;
  };
  struct CachedTexture {
    Owned<SDL_Texture> texture;
    int width = 0;
    int height = 0;
    long lastUsed = 0;
    // Software renderers only: the pixels, to size from, and the sizes made so far.
    Owned<SDL_Surface> pixels;
    std::vector<SizedTexture> sized;
  };
  // The sizes kept of one texture: a sprite that grows and shrinks in an animation makes a new
  // size every frame, and only the last few are worth keeping.
  static constexpr std::size_t kSizesKept = 4;
  // One sprite file, read once; its textures keyed by rasterised width.
  struct SpriteSource {
    bool usable = false;
    bool svg = false;
    std::filesystem::path file;
    std::string bytes;
    // The picture's own size: an SVG's as its header declares it, a PNG's in pixels.
    float naturalWidth = 0.0f;
    float naturalHeight = 0.0f;
    std::map<int, CachedTexture> textures;
  };
  // An outlined line, drawn once with its rim and kept until its text, size or colours change.
  struct OutlinedKey {
    std::string text;
    int pixelSize = 0;
    int rim = 0;
    Uint32 face = 0;
    Uint32 outline = 0;
    auto operator<=>(const OutlinedKey&) const = default;
  };
  struct CachedFont {
    Owned<TTF_Font> font;
    long lastUsed = 0;
  };

  SdlRenderer(Owned<SDL_Renderer> renderer, Owned<SDL_Surface> target, std::filesystem::path spriteFolder,
              RasterCache* cache);
  // The SVG at that width, from the cache when it holds it, else rasterised and kept there.
  Owned<SDL_Surface> Rasterise(const SpriteSource& source, int width);
  // A PNG decoded again, its texture having been dropped.
  Owned<SDL_Surface> Decoded(const SpriteSource& source);
  static Owned<SDL_Renderer> SoftwareRenderer(SDL_Surface* target);

  void Paint(const Draw& draw);
  // Offscreen: this frame's draws painted over the last frame's picture inside `damage` only.
  void RepaintWithin(const SDL_Rect& damage);
  // Offscreen: clears the picture at the frame's first paint, then paints what is recorded.
  void PaintPending();
  void PaintSprite(const SpriteDraw& draw);
  void PaintText(const TextDraw& draw);
  // One line as LayOut decided it: its size fits its box.
  void PaintLine(const TextDraw& draw);
  // A wrapping text that overflows its box as lines; none when it fits on one line or has no
  // place to break, and is left to the one-line drawing.
  std::vector<TextDraw> WrapLines(const TextDraw& draw, float room);
  // The text split between words into lines no wider than `room` at that size, a word wider than
  // the room on a line of its own.
  std::vector<std::string> BreakLines(const std::string& text, TTF_Font* font, float room);
  void PaintBox(const SpriteDraw& draw, SDL_Color color);
  void Copy(SDL_Texture* texture, int textureWidth, int textureHeight, const SpriteDraw& draw);
  SpriteSource& Source(const std::string& id);
  CachedTexture* SpriteTexture(const std::string& id, float drawWidth, float drawHeight);
  // The texture made to the exact pixel size the draw covers; null when the draw is turned or cut,
  // or the size cannot be made.
  SDL_Texture* SizedFor(CachedTexture& cached, const SpriteDraw& draw, SDL_Rect& onScreen);
  bool Upload(SpriteSource& source, const std::string& id, int width, Owned<SDL_Surface> surface);
  const CachedTexture* TextTexture(const std::string& text, int pixelSize);
  const CachedTexture* OutlinedTexture(const TextDraw& draw, int pixelSize, int rim);
  TTF_Font* Font(int pixelSize);
  void FindFont();
  void CreateSolidTexture();
  // A frame not painted again, since it is the last one over: its textures stay as fresh.
  void KeepLastFramesTextures();
  void DropUnused();

  // The surface outlives the software renderer that draws into it.
  Owned<SDL_Surface> target_;  // offscreen only
  Owned<SDL_Renderer> renderer_;
  Owned<SDL_Texture> solid_;  // one white pixel, stretched and tinted for boxes
  std::filesystem::path spriteFolder_;
  RasterCache* cache_ = nullptr;
  bool software_ = false;
  std::filesystem::path fontFile_;  // empty when no usable font was found
  bool fontSearched_ = false;
  bool ttfStarted_ = false;
  long frame_ = 0;
  int spritesThisFrame_ = 0;
  int textsThisFrame_ = 0;
  Stats lastFrame_;
  int rasterisations_ = 0;
  int cacheReads_ = 0;
  Color lastClear_{0.0f, 0.0f, 0.0f, 1.0f};
  // This frame's draws. A window's back buffer is undefined once presented, so a window renderer
  // paints them again for a screenshot. An offscreen renderer paints them at the frame's end, and
  // not at all when they are the last frame's again: its picture still shows them.
  std::vector<Draw> recorded_;
  std::vector<Draw> previous_;  // offscreen only
  Color previousClear_;         // offscreen only
  std::size_t painted_ = 0;     // offscreen: how many of this frame's draws are painted
  bool framePainting_ = false;  // offscreen: this frame cleared the picture and paints anew
  bool pictureKept_ = false;    // offscreen: the picture holds the last frame's draws
  bool frameOpen_ = false;      // between BeginFrame and EndFrame
  std::map<std::string, SpriteSource, std::less<>> sprites_;
  std::map<int, std::map<std::string, CachedTexture, std::less<>>> texts_;  // by pixel size
  std::map<OutlinedKey, CachedTexture> outlined_;
  std::map<int, CachedFont> fonts_;
};

}  // namespace engine
