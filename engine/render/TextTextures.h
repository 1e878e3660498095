#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <compare>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Renderer.h"
#include "engine/render/SdlTextures.h"

namespace engine {

// The texts one renderer draws, through SDL_ttf in the font TIDEPAW_FONT names or fontconfig
// chooses: fonts opened once per pixel size, each line drawn once into a texture (white, tinted as
// it is copied; an outlined line with its rim and colours in it) and kept while it is drawn.
class TextTextures {
 public:
  TextTextures();
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  // The rim an outlined text is drawn with, whole pixels; 0 for none.
  static float RimOf(const TextDraw& draw);

  // Textures belong to the renderer that made them: a new renderer starts them all afresh.
  void UseRenderer(SDL_Renderer* renderer);
  // The width in pixels `text` takes on one line at `pixelSize` (rounded, as drawn), before any
  // shrinking to a box; -1 when there is no font.
  int TextWidth(const std::string& text, float pixelSize);
  // The one-line texts a text is drawn as, each at the size it is drawn at: broken between words
  // when it may wrap, shrunk to its box when it is still too wide. None when there is no font.
  std::vector<TextDraw> LayOut(const TextDraw& draw);
  // One line drawn white at that size; null when it cannot be drawn.
  const KeptTexture* Plain(const std::string& text, int pixelSize);
  // One line drawn with its rim, in its colours, `rim` pixels larger each side than its plain
  // texture; kept until its text, size or colours change. Null when it cannot be drawn.
  const KeptTexture* Outlined(const TextDraw& draw, int pixelSize, int rim);

  // The frame is over: what was not used for `keepFrames` frames goes.
  void EndFrame(int keepFrames);
  // The frame shows what the last one did, without drawing it again: what that one used stays fresh.
  void KeepLastFrames();

  int Count() const;
  int Fonts() const { return static_cast<int>(fonts_.size()); }

 private:
  struct OutlinedKey {
    std::string text;
    int pixelSize = 0;
    int rim = 0;
    Uint32 face = 0;
    Uint32 outline = 0;
    auto operator<=>(const OutlinedKey&) const = default;
  };
  struct CachedFont {
    SdlOwned<TTF_Font> font;
    long lastUsed = 0;
  };

  // A wrapping text that overflows its box as lines; none when it fits on one line or has no
  // place to break, and is left to the one-line drawing.
  std::vector<TextDraw> WrapLines(const TextDraw& draw, float room);
  // The text split between words into lines no wider than `room` at that size, a word wider than
  // the room on a line of its own.
  std::vector<std::string> BreakLines(const std::string& text, TTF_Font* font, float room);
  TTF_Font* Font(int pixelSize);
  void FindFont();

  SDL_Renderer* renderer_ = nullptr;
  std::filesystem::path fontFile_;  // empty when no usable font was found
  bool fontSearched_ = false;
  bool ttfStarted_ = false;
  long frame_ = 0;
  std::map<int, std::map<std::string, KeptTexture, std::less<>>> texts_;  // by pixel size
  std::map<OutlinedKey, KeptTexture> outlined_;
  std::map<int, CachedFont> fonts_;
};

}  // namespace engine
