#include "engine/render/TextTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/OutlinedText.h"
#include "engine/render/SystemFont.h"

namespace engine {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};
// Tries at breaking a wrapping text: at its size, then at one size that fits its lines by height
// (a smaller size may need fewer lines, so a second break follows).
constexpr int kWrapAttempts = 3;

Uint32 Pack(SDL_Color color) {
  return static_cast<Uint32>(color.r) << 24 | static_cast<Uint32>(color.g) << 16 |
         static_cast<Uint32>(color.b) << 8 | color.a;
}

}  // namespace

TextTextures::TextTextures() {
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) Log::Error(std::string("texts are off: SDL_ttf did not start (") + TTF_GetError() + ")");
}

TextTextures::~TextTextures() {
  // Fonts belong to the font library and must close before it shuts down.
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

float TextTextures::RimOf(const TextDraw& draw) {
  const bool outlined = ToByte(draw.outline.a) > 0 && draw.outlinePixels >= 0.5f;
  return outlined ? std::round(draw.outlinePixels) : 0.0f;
}

void TextTextures::UseRenderer(SDL_Renderer* renderer) {
  texts_.clear();
  outlined_.clear();
  renderer_ = renderer;
}

std::vector<TextDraw> TextTextures::LayOut(const TextDraw& draw) {
  const int pixelSize = static_cast<int>(std::lround(draw.pixelSize));
  // The texture at the authored size is drawn as it is whenever the text fits, so it is made (or
  // found in the cache) here rather than measured apart every frame.
  const KeptTexture* full = Plain(draw.text, pixelSize);
  if (full == nullptr) return {};
  const int width = full->width;
  // Too wide for its box: lines first when the text may wrap, else one smaller size, scaled by
  // how much it overflows, fits it.
  const float room = draw.w - 2.0f * RimOf(draw);
  const bool tooWide = room > 0.0f && static_cast<float>(width) > room;
  if (draw.wrap && tooWide)
    if (std::vector<TextDraw> lines = WrapLines(draw, room); !lines.empty()) return lines;
  TextDraw line = draw;
  line.wrap = false;
  line.pixelSize = static_cast<float>(
      tooWide ? std::max(1, static_cast<int>(std::floor(static_cast<float>(pixelSize) * room / width)))
              : pixelSize);
  return {line};
}

std::vector<TextDraw> TextTextures::WrapLines(const TextDraw& draw, float room) {
  int pixelSize = static_cast<int>(std::lround(draw.pixelSize));
  for (int attempt = 0; attempt < kWrapAttempts && pixelSize >= 1; ++attempt) {
    TTF_Font* font = Font(pixelSize);
    if (font == nullptr) return {};
    const std::vector<std::string> texts = BreakLines(draw.text, font, room);
    if (texts.size() < 2) return {};
    const float lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    const float needed = lineHeight * static_cast<float>(texts.size());
    // Lines taller than the box together: a size that fits them by height, broken again.
    if (needed > draw.h && attempt + 1 < kWrapAttempts) {
      pixelSize = std::max(1, static_cast<int>(std::floor(static_cast<float>(pixelSize) * draw.h / needed)));
      continue;
    }
    TextDraw line = draw;
    line.wrap = false;
    line.pixelSize = static_cast<float>(pixelSize);
    line.h = std::min(lineHeight, draw.h / static_cast<float>(texts.size()));
    float top = draw.y + (draw.h - line.h * static_cast<float>(texts.size())) / 2.0f;
    std::vector<TextDraw> lines;
    for (const std::string& text : texts) {
      line.text = text;
      line.y = top;
      // A word wider than the room still shrinks on its own line.
      std::vector<TextDraw> fitted = LayOut(line);
      lines.insert(lines.end(), fitted.begin(), fitted.end());
      top += line.h;
    }
    return lines;
  }
  return {};
}

std::vector<std::string> TextTextures::BreakLines(const std::string& text, TTF_Font* font, float room) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t space = std::min(text.find(' ', at), text.size());
    const std::string word = text.substr(at, space - at);
    at = space + 1;
    if (word.empty()) continue;
    const std::string longer = line.empty() ? word : line + " " + word;
    int width = 0;
    if (!line.empty() && TTF_SizeUTF8(font, longer.c_str(), &width, nullptr) == 0 &&
        static_cast<float>(width) > room) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

const KeptTexture* TextTextures::Plain(const std::string& text, int pixelSize) {
  auto& bySize = texts_[pixelSize];
  if (auto found = bySize.find(text); found != bySize.end()) {
    found->second.lastUsed = frame_;
    return found->second.texture ? &found->second : nullptr;
  }
  TTF_Font* font = Font(pixelSize);
  if (font == nullptr) return nullptr;
  // Drawn white and tinted when copied, so one texture serves every colour and fade of a text.
  KeptTexture& entry = bySize[text];
  entry.lastUsed = frame_;
  SdlOwned<SDL_Surface> surface(TTF_RenderUTF8_Blended(font, text.c_str(), kWhite));
  if (surface) entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!entry.texture) {
    Log::Error("text \"" + text + "\" could not be drawn: " + (surface ? SDL_GetError() : TTF_GetError()));
    return nullptr;
  }
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  entry.width = surface->w;
  entry.height = surface->h;
  return &entry;
}

const KeptTexture* TextTextures::Outlined(const TextDraw& draw, int pixelSize, int rim) {
  const SDL_Color face = ToSdl(draw.color);
  const SDL_Color outline = ToSdl(draw.outline);
  OutlinedKey key{draw.text, pixelSize, rim, Pack(face), Pack(outline)};
  if (auto found = outlined_.find(key); found != outlined_.end()) {
    found->second.lastUsed = frame_;
    return found->second.texture ? &found->second : nullptr;
  }
  TTF_Font* font = Font(pixelSize);
  if (font == nullptr) return nullptr;
  KeptTexture& entry = outlined_[std::move(key)];
  entry.lastUsed = frame_;
  SdlOwned<SDL_Surface> glyphs(TTF_RenderUTF8_Blended(font, draw.text.c_str(), kWhite));
  SdlOwned<SDL_Surface> composed(glyphs ? ComposeOutlined(glyphs.get(), rim, face, outline) : nullptr);
  if (composed) entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, composed.get()));
  if (!entry.texture) return nullptr;
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  entry.width = composed->w;
  entry.height = composed->h;
  return &entry;
}

int TextTextures::TextWidth(const std::string& text, float pixelSize) {
  TTF_Font* font = Font(static_cast<int>(std::lround(pixelSize)));
  int width = 0;
  if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) return -1;
  return width;
}

TTF_Font* TextTextures::Font(int pixelSize) {
  if (!fontSearched_) FindFont();
  if (!ttfStarted_ || fontFile_.empty()) return nullptr;
  if (auto found = fonts_.find(pixelSize); found != fonts_.end()) {
    found->second.lastUsed = frame_;
    return found->second.font.get();
  }
  SdlOwned<TTF_Font> font(TTF_OpenFont(fontFile_.string().c_str(), pixelSize));
  if (!font) {
    Log::Error("font " + fontFile_.string() + " could not be opened, texts are off: " + TTF_GetError());
    fontFile_.clear();
    return nullptr;
  }
  return (fonts_[pixelSize] = CachedFont{std::move(font), frame_}).font.get();
}

void TextTextures::FindFont() {
  fontSearched_ = true;
  fontFile_ = SystemFont(std::getenv("TIDEPAW_FONT"));
}

void TextTextures::KeepLastFrames() {
  const auto keep = [this](auto& entry) {
    if (entry.second.lastUsed == frame_ - 1) entry.second.lastUsed = frame_;
  };
  for (auto& [size, bySize] : texts_) std::for_each(bySize.begin(), bySize.end(), keep);
  std::for_each(outlined_.begin(), outlined_.end(), keep);
  std::for_each(fonts_.begin(), fonts_.end(), keep);
}

void TextTextures::EndFrame(int keepFrames) {
  ++frame_;
  const long oldest = frame_ - keepFrames;
  const auto stale = [oldest](const auto& entry) { return entry.second.lastUsed < oldest; };
  for (auto& [size, bySize] : texts_) std::erase_if(bySize, stale);
  std::erase_if(texts_, [](const auto& entry) { return entry.second.empty(); });
  std::erase_if(outlined_, stale);
  std::erase_if(fonts_, stale);
}

int TextTextures::Count() const {
  int count = static_cast<int>(outlined_.size());
  for (const auto& [size, bySize] : texts_) count += static_cast<int>(bySize.size());
  return count;
}

}  // namespace engine
