#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Renderer.h"
#include "engine/render/DrawDamage.h"
#include "engine/render/RasterCache.h"
#include "engine/render/SdlTextures.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/TextTextures.h"

namespace engine {

// Draws through an SDL_Renderer: into a window, or into a software surface of its own for
// screenshots and benchmarks. Sprites come from "<spriteFolder>/<id>.svg" (or ".png"), rasterised
// on first use at the pixel size they are drawn at (SpriteTextures); texts through SDL_ttf
// (TextTextures).
class SdlRenderer final : public Renderer {
 public:
  static constexpr int kSizeStep = SpriteTextures::kSizeStep;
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
  // neither for this window. Sprites rasterised once are kept in `cache` when one is given, which
  // outlives the renderer.
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, const std::filesystem::path& spriteFolder,
                                                RasterCache* cache = nullptr);
  // A software renderer into an RGB888 surface; needs no display and no SDL_Init. Creating one
  // loads nothing: sprites and fonts are read when first drawn.
  static std::unique_ptr<SdlRenderer> Offscreen(int width, int height,
                                                const std::filesystem::path& spriteFolder,
                                                RasterCache* cache = nullptr);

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
  int TextWidth(const std::string& text, float pixelSize) { return texts_.TextWidth(text, pixelSize); }
  // The one-line texts a text is drawn as, each at the size it is drawn at: broken between words
  // when it may wrap, shrunk to its box when it is still too wide. None when there is no font.
  std::vector<TextDraw> LayOut(const TextDraw& draw) { return texts_.LayOut(draw); }

 private:
  SdlRenderer(SdlOwned<SDL_Renderer> renderer, SdlOwned<SDL_Surface> target,
              std::filesystem::path spriteFolder, RasterCache* cache);
  static SdlOwned<SDL_Renderer> SoftwareRenderer(SDL_Surface* target);
  void UseRenderer(SdlOwned<SDL_Renderer> renderer);

  void Paint(const Draw& draw);
  // Offscreen: this frame's draws painted over the last frame's picture inside `damage` only.
  void RepaintWithin(const SDL_Rect& damage);
  // Offscreen: clears the picture at the frame's first paint, then paints what is recorded.
  void PaintPending();
  void PaintSprite(const SpriteDraw& draw);
  void PaintText(const TextDraw& draw);
  // One line as LayOut decided it: its size fits its box.
  void PaintLine(const TextDraw& draw);
  void PaintBox(const SpriteDraw& draw, SDL_Color color);
  void Copy(SDL_Texture* texture, int textureWidth, int textureHeight, const SpriteDraw& draw);
  void CreateSolidTexture();
  // The frame is over; `repeated` when its picture is the last one's, not drawn again.
  void EndTextureFrame(bool repeated);

  // The surface outlives the software renderer that draws into it. The textures go before the
  // renderer that made them.
  SdlOwned<SDL_Surface> target_;  // offscreen only
  SdlOwned<SDL_Renderer> renderer_;
  SdlOwned<SDL_Texture> solid_;  // one white pixel, stretched and tinted for turned boxes
  bool software_ = false;        // SDL's software renderer, not a GPU's
  SpriteTextures sprites_;
  TextTextures texts_;
  int spritesThisFrame_ = 0;
  int textsThisFrame_ = 0;
  Stats lastFrame_;
  Color lastClear_{0.0f, 0.0f, 0.0f, 1.0f};
  // This frame's draws. A window's back buffer is undefined once presented, so a window renderer
  // paints them again for a screenshot. An offscreen renderer paints them at the frame's end: not
  // at all when they are the last frame's again, since its picture still shows them, and only
  // where they differ when that is a small part of the picture.
  std::vector<Draw> recorded_;
  std::vector<Draw> previous_;  // offscreen only
  Color previousClear_;         // offscreen only
  std::size_t painted_ = 0;     // offscreen: how many of this frame's draws are painted
  bool framePainting_ = false;  // offscreen: this frame cleared the picture and paints anew
  bool pictureKept_ = false;    // offscreen: the picture holds the last frame's draws
  bool frameOpen_ = false;      // between BeginFrame and EndFrame
};

}  // namespace engine
