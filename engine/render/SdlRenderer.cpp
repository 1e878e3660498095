#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/PictureSize.h"
#include "engine/render/SystemFont.h"

namespace engine {
namespace {

// Keeps one texture of a sprite drawn huge (a zoomed background) within what every GPU takes.
constexpr int kMaxRasterSide = 2048;
constexpr SDL_Color kMissingSpriteColor{255, 0, 255, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};
// Tries at breaking a wrapping text: at its size, then at one size that fits its lines by height
// (a smaller size may need fewer lines, so a second break follows).
constexpr int kWrapAttempts = 3;

Uint8 ToByte(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void Tint(SDL_Texture* texture, SDL_Color color) {
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
}

bool Visible(const SpriteDraw& draw) {
  return draw.w > 0.0f && draw.h > 0.0f && draw.fillAmount > 0.0f && ToByte(draw.color.a) > 0;
}

// The width to rasterise at: enough for both drawn sides at the sprite's own aspect, since the
// picture is stretched to the drawn box, rounded up to a step.
int RasterWidth(float drawWidth, float drawHeight, float naturalWidth, float naturalHeight) {
  const float aspect = naturalWidth / naturalHeight;
  const float needed = std::max(drawWidth, drawHeight * aspect);
  const int step = SdlRenderer::kSizeStep;
  const int limit = std::max(step, static_cast<int>(kMaxRasterSide * std::min(1.0f, aspect)) / step * step);
  const int rounded = static_cast<int>(std::ceil(needed / step)) * step;
  return std::clamp(rounded, step, limit);
}

// Width 0 gives the picture's own size. A PNG has only that size.
SDL_Surface* Decode(const std::string& bytes, bool svg, int width) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return nullptr;
  // SDL_image leaks a little of every SVG it parses but cannot size; a file that is no SVG at all
  // need not get that far.
  if (svg && IMG_isSVG(stream) == 0) {
    SDL_RWclose(stream);
    IMG_SetError("it holds no <svg> element");
    return nullptr;
  }
  SDL_Surface* surface = svg ? IMG_LoadSizedSVG_RW(stream, width, 0) : IMG_Load_RW(stream, 0);
  SDL_RWclose(stream);
  return surface;
}

bool ReadWhole(const std::filesystem::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad() && !bytes.empty();
}

bool IsFile(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

}  // namespace

void SdlRenderer::Deleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlRenderer::Deleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlRenderer::Deleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlRenderer::Deleter::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window,
                                                    const std::filesystem::path& spriteFolder) {
  Owned<SDL_Renderer> renderer(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) {
    Log::Info(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  }
  if (!renderer) {
    Log::Error(std::string("the window has no renderer: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(renderer), nullptr, spriteFolder));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height,
                                                    const std::filesystem::path& spriteFolder) {
  Owned<SDL_Surface> target(
      SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGB888));
  Owned<SDL_Renderer> renderer = SoftwareRenderer(target.get());
  if (!renderer) return nullptr;
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(renderer), std::move(target), spriteFolder));
}

SdlRenderer::Owned<SDL_Renderer> SdlRenderer::SoftwareRenderer(SDL_Surface* target) {
  Owned<SDL_Renderer> renderer(target == nullptr ? nullptr : SDL_CreateSoftwareRenderer(target));
  if (!renderer) Log::Error(std::string("the offscreen picture could not be made: ") + SDL_GetError());
  return renderer;
}

SdlRenderer::SdlRenderer(Owned<SDL_Renderer> renderer, Owned<SDL_Surface> target,
                         std::filesystem::path spriteFolder)
    : target_(std::move(target)), renderer_(std::move(renderer)), spriteFolder_(std::move(spriteFolder)) {
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) Log::Error(std::string("texts are off: SDL_ttf did not start (") + TTF_GetError() + ")");
  CreateSolidTexture();
}

SdlRenderer::~SdlRenderer() {
  // Fonts belong to the font library and must close before it shuts down.
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

void SdlRenderer::CreateSolidTexture() {
  Owned<SDL_Surface> pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  if (pixel) SDL_FillRect(pixel.get(), nullptr, 0xFFFFFFFFu);
  solid_.reset(pixel ? SDL_CreateTextureFromSurface(renderer_.get(), pixel.get()) : nullptr);
  if (!solid_) {
    Log::Error(std::string("boxes are off: no texture for them (") + SDL_GetError() + ")");
    return;
  }
  SDL_SetTextureBlendMode(solid_.get(), SDL_BLENDMODE_BLEND);
}

void SdlRenderer::BeginFrame(Color clear) {
  spritesThisFrame_ = 0;
  textsThisFrame_ = 0;
  lastClear_ = clear;
  recorded_.clear();
  const SDL_Color color = ToSdl(clear);
  SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, 255);
  SDL_RenderClear(renderer_.get());
}

void SdlRenderer::DrawSprite(const SpriteDraw& draw) {
  if (!Visible(draw)) return;
  ++spritesThisFrame_;
  if (!target_) recorded_.emplace_back(draw);
  PaintSprite(draw);
}

void SdlRenderer::DrawText(const TextDraw& draw) {
  if (draw.text.empty() || ToByte(draw.color.a) == 0 || std::lround(draw.pixelSize) < 1) return;
  ++textsThisFrame_;
  if (!target_) recorded_.emplace_back(draw);
  PaintText(draw);
}

void SdlRenderer::EndFrame() {
  SDL_RenderPresent(renderer_.get());
  lastFrame_.spritesDrawn = spritesThisFrame_;
  lastFrame_.textsDrawn = textsThisFrame_;
  ++frame_;
  DropUnused();
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
  if (!target_) {
    const SDL_Color clear = ToSdl(lastClear_);
    SDL_SetRenderDrawColor(renderer_.get(), clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_.get());
    for (const auto& draw : recorded_) {
      if (const auto* sprite = std::get_if<SpriteDraw>(&draw))
        PaintSprite(*sprite);
      else
        PaintText(std::get<TextDraw>(draw));
    }
  }
  Owned<SDL_Surface> shot(SDL_CreateRGBSurfaceWithFormat(0, Width(), Height(), 32, SDL_PIXELFORMAT_RGB888));
  if (!shot || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels,
                                    shot->pitch) != 0) {
    Log::Error("screenshot " + file.string() + " not written: the picture could not be read (" +
               SDL_GetError() + ")");
    return false;
  }
  // The file is closed here, not by SDL_image, because a full disk shows only when the last
  // buffered bytes are flushed at close, and SDL_image ignores what the close answers.
  SDL_RWops* out = SDL_RWFromFile(file.string().c_str(), "wb");
  const bool saved = out != nullptr && IMG_SavePNG_RW(shot.get(), out, 0) == 0;
  const bool closed = out != nullptr && SDL_RWclose(out) == 0;
  if (!saved || !closed) {
    Log::Error("screenshot " + file.string() + " not written: " + SDL_GetError());
    return false;
  }
  return true;
}

void SdlRenderer::Resize(int width, int height) {
  if (!target_ || (width == Width() && height == Height())) return;
  Owned<SDL_Surface> target(
      SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGB888));
  Owned<SDL_Renderer> renderer = SoftwareRenderer(target.get());
  if (!renderer) return;
  // Textures belong to the renderer they were made with, so they go before it does.
  for (auto& [id, source] : sprites_) source.textures.clear();
  texts_.clear();
  solid_.reset();
  renderer_ = std::move(renderer);
  target_ = std::move(target);
  CreateSolidTexture();
}

int SdlRenderer::Width() const {
  int width = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, nullptr);
  return width;
}

int SdlRenderer::Height() const {
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), nullptr, &height);
  return height;
}

SDL_Surface* SdlRenderer::Surface() {
  if (!target_) return nullptr;
  SDL_RenderFlush(renderer_.get());
  return target_.get();
}

SdlRenderer::Stats SdlRenderer::GetStats() const {
  Stats stats = lastFrame_;
  stats.rasterisations = rasterisations_;
  for (const auto& [id, source] : sprites_) stats.spriteTextures += static_cast<int>(source.textures.size());
  for (const auto& [size, bySize] : texts_) stats.textTextures += static_cast<int>(bySize.size());
  stats.fonts = static_cast<int>(fonts_.size());
  return stats;
}

void SdlRenderer::PaintSprite(const SpriteDraw& draw) {
  if (draw.sprite.empty()) {
    PaintBox(draw, ToSdl(draw.color));
    return;
  }
  const CachedTexture* cached = SpriteTexture(draw.sprite, draw.w, draw.h);
  if (cached == nullptr) {
    PaintBox(draw, kMissingSpriteColor);
    return;
  }
  Tint(cached->texture.get(), ToSdl(draw.color));
  Copy(cached->texture.get(), cached->width, cached->height, draw);
}

void SdlRenderer::PaintBox(const SpriteDraw& draw, SDL_Color color) {
  if (!solid_) return;
  Tint(solid_.get(), color);
  if (draw.rotation != 0.0f) return Copy(solid_.get(), 1, 1, draw);
  // SDL's software renderer scales into a picture the size of the whole target before cutting it
  // to the screen, so a backdrop many screens wide would cost hundreds of milliseconds a frame. One
  // colour looks the same cut to the screen first.
  const float left = std::max(draw.x - draw.w / 2.0f, 0.0f);
  const float top = std::max(draw.y - draw.h / 2.0f, 0.0f);
  const float right = std::min(draw.x - draw.w / 2.0f + draw.w * std::min(draw.fillAmount, 1.0f),
                               static_cast<float>(Width()));
  const float bottom = std::min(draw.y + draw.h / 2.0f, static_cast<float>(Height()));
  if (right <= left || bottom <= top) return;
  SpriteDraw onScreen = draw;
  onScreen.x = (left + right) / 2.0f;
  onScreen.y = (top + bottom) / 2.0f;
  onScreen.w = right - left;
  onScreen.h = bottom - top;
  onScreen.fillAmount = 1.0f;
  Copy(solid_.get(), 1, 1, onScreen);
}

void SdlRenderer::Copy(SDL_Texture* texture, int textureWidth, int textureHeight, const SpriteDraw& draw) {
  const float fill = std::min(draw.fillAmount, 1.0f);
  SDL_Rect source{0, 0, std::max(1, static_cast<int>(std::lround(textureWidth * fill))), textureHeight};
  // Mirrored, the share seen on the left is the right end of the picture.
  if (draw.flipX) source.x = textureWidth - source.w;
  const SDL_FRect target{draw.x - draw.w / 2.0f, draw.y - draw.h / 2.0f, draw.w * fill, draw.h};
  // Turning about the whole box's centre keeps a cut bar's left end where the full bar has it.
  const SDL_FPoint centre{draw.w / 2.0f, draw.h / 2.0f};
  SDL_RenderCopyExF(renderer_.get(), texture, &source, &target, -draw.rotation, &centre,
                    draw.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

namespace {
// The whole pixel size below `wanted` (at least 1), but never below the text's floor.
int ShrunkSize(const TextDraw& draw, float wanted) {
  const int floor = static_cast<int>(std::lround(draw.minPixelSize));
  return std::max({1, floor, static_cast<int>(std::floor(wanted))});
}

float RimOf(const TextDraw& draw) {
  const bool outlined = ToByte(draw.outline.a) > 0 && draw.outlinePixels >= 0.5f;
  return outlined ? std::round(draw.outlinePixels) : 0.0f;
}
}  // namespace

std::vector<TextDraw> SdlRenderer::LayOut(const TextDraw& draw) {
  const int pixelSize = static_cast<int>(std::lround(draw.pixelSize));
  // The texture at the authored size is drawn as it is whenever the text fits, so it is made (or
  // found in the cache) here rather than measured apart every frame.
  const CachedTexture* full = TextTexture(draw.text, pixelSize);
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
      tooWide ? ShrunkSize(draw, static_cast<float>(pixelSize) * room / static_cast<float>(width))
              : pixelSize);
  return {line};
}

void SdlRenderer::PaintText(const TextDraw& draw) {
  for (const TextDraw& line : LayOut(draw)) PaintLine(line);
}

void SdlRenderer::PaintLine(const TextDraw& draw) {
  const float rim = RimOf(draw);
  const CachedTexture* cached = TextTexture(draw.text, static_cast<int>(std::lround(draw.pixelSize)));
  if (cached == nullptr) return;
  float left = draw.x + rim;
  if (draw.align == TextAlign::Center) left = draw.x + (draw.w - cached->width) / 2.0f;
  if (draw.align == TextAlign::Right) left = draw.x + draw.w - rim - cached->width;
  // Whole pixels keep the glyphs sharp: the texture is drawn one to one.
  const SDL_FRect target{std::round(left), std::round(draw.y + (draw.h - cached->height) / 2.0f),
                         static_cast<float>(cached->width), static_cast<float>(cached->height)};
  if (rim > 0.0f) {
    // The rim is the same glyphs in the outline colour, stamped around the text's place.
    Tint(cached->texture.get(), ToSdl(draw.outline));
    for (const auto& [dx, dy] :
         {std::pair{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}) {
      const SDL_FRect around{target.x + static_cast<float>(dx) * rim, target.y + static_cast<float>(dy) * rim,
                             target.w, target.h};
      SDL_RenderCopyF(renderer_.get(), cached->texture.get(), nullptr, &around);
    }
  }
  Tint(cached->texture.get(), ToSdl(draw.color));
  SDL_RenderCopyF(renderer_.get(), cached->texture.get(), nullptr, &target);
}

std::vector<TextDraw> SdlRenderer::WrapLines(const TextDraw& draw, float room) {
  int pixelSize = static_cast<int>(std::lround(draw.pixelSize));
  for (int attempt = 0; attempt < kWrapAttempts && pixelSize >= 1; ++attempt) {
    TTF_Font* font = Font(pixelSize);
    if (font == nullptr) return {};
    const std::vector<std::string> texts = BreakLines(draw.text, font, room);
    if (texts.size() < 2) return {};
    const float lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    const float needed = lineHeight * static_cast<float>(texts.size());
    // Lines taller than the box together: a size that fits them by height, broken again.
    const int shorter = ShrunkSize(draw, static_cast<float>(pixelSize) * draw.h / needed);
    if (needed > draw.h && attempt + 1 < kWrapAttempts && shorter < pixelSize) {
      pixelSize = shorter;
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
    // One paragraph reads at one size: a line that had to shrink takes the others with it.
    float smallest = line.pixelSize;
    for (const TextDraw& each : lines) smallest = std::min(smallest, each.pixelSize);
    for (TextDraw& each : lines) each.pixelSize = smallest;
    return lines;
  }
  return {};
}

std::vector<std::string> SdlRenderer::BreakLines(const std::string& text, TTF_Font* font, float room) {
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

SdlRenderer::SpriteSource& SdlRenderer::Source(const std::string& id) {
  if (auto found = sprites_.find(id); found != sprites_.end()) return found->second;
  // Kept even when unusable, so a bad sprite is reported once and not looked for every frame.
  SpriteSource& source = sprites_[id];
  const std::filesystem::path svg = spriteFolder_ / (id + ".svg");
  const std::filesystem::path png = spriteFolder_ / (id + ".png");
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
  Owned<SDL_Surface> natural(Decode(source.bytes, source.svg, 0));
  if (!natural || natural->w <= 0 || natural->h <= 0) {
    Log::Error("sprite '" + id + "' is broken: " + source.file.string() + ": " + IMG_GetError());
    return source;
  }
  source.naturalWidth = static_cast<float>(natural->w);
  source.naturalHeight = static_cast<float>(natural->h);
  source.usable = true;
  // A PNG has only this one size, so its first decoding is its texture.
  if (!source.svg) Upload(source, id, static_cast<int>(source.naturalWidth), std::move(natural));
  return source;
}

const SdlRenderer::CachedTexture* SdlRenderer::SpriteTexture(const std::string& id, float drawWidth,
                                                             float drawHeight) {
  SpriteSource& source = Source(id);
  if (!source.usable) return nullptr;
  const int width = source.svg ? RasterWidth(drawWidth, drawHeight, source.naturalWidth, source.naturalHeight)
                               : static_cast<int>(source.naturalWidth);
  auto found = source.textures.find(width);
  if (found == source.textures.end()) {
    Owned<SDL_Surface> surface(Decode(source.bytes, source.svg, width));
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
  return &found->second;
}

bool SdlRenderer::Upload(SpriteSource& source, const std::string& id, int width, Owned<SDL_Surface> surface) {
  Owned<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer_.get(), surface.get()));
  if (!texture) {
    Log::Error("sprite '" + id + "' could not become a texture " + std::to_string(surface->w) + "x" +
               std::to_string(surface->h) + ": " + SDL_GetError());
    source.usable = false;
    return false;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  ++rasterisations_;
  source.textures[width] = CachedTexture{std::move(texture), surface->w, surface->h, frame_};
  return true;
}

const SdlRenderer::CachedTexture* SdlRenderer::TextTexture(const std::string& text, int pixelSize) {
  auto& bySize = texts_[pixelSize];
  if (auto found = bySize.find(text); found != bySize.end()) {
    found->second.lastUsed = frame_;
    return found->second.texture ? &found->second : nullptr;
  }
  TTF_Font* font = Font(pixelSize);
  if (font == nullptr) return nullptr;
  // Drawn white and tinted when copied, so one texture serves every colour and fade of a text.
  CachedTexture& entry = bySize[text];
  entry.lastUsed = frame_;
  Owned<SDL_Surface> surface(TTF_RenderUTF8_Blended(font, text.c_str(), kWhite));
  if (surface) entry.texture.reset(SDL_CreateTextureFromSurface(renderer_.get(), surface.get()));
  if (!entry.texture) {
    Log::Error("text \"" + text + "\" could not be drawn: " + (surface ? SDL_GetError() : TTF_GetError()));
    return nullptr;
  }
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  entry.width = surface->w;
  entry.height = surface->h;
  return &entry;
}

int SdlRenderer::TextWidth(const std::string& text, float pixelSize) {
  TTF_Font* font = Font(static_cast<int>(std::lround(pixelSize)));
  int width = 0;
  if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) return -1;
  return width;
}

TTF_Font* SdlRenderer::Font(int pixelSize) {
  if (!fontSearched_) FindFont();
  if (!ttfStarted_ || fontFile_.empty()) return nullptr;
  if (auto found = fonts_.find(pixelSize); found != fonts_.end()) {
    found->second.lastUsed = frame_;
    return found->second.font.get();
  }
  Owned<TTF_Font> font(TTF_OpenFont(fontFile_.string().c_str(), pixelSize));
  if (!font) {
    Log::Error("font " + fontFile_.string() + " could not be opened, texts are off: " + TTF_GetError());
    fontFile_.clear();
    return nullptr;
  }
  return (fonts_[pixelSize] = CachedFont{std::move(font), frame_}).font.get();
}

void SdlRenderer::FindFont() {
  fontSearched_ = true;
  fontFile_ = SystemFont(std::getenv("TIDEPAW_FONT"));
}

void SdlRenderer::DropUnused() {
  const long oldest = frame_ - kKeepFrames;
  const auto stale = [oldest](const auto& entry) { return entry.second.lastUsed < oldest; };
  for (auto& [id, source] : sprites_) std::erase_if(source.textures, stale);
  for (auto& [size, bySize] : texts_) std::erase_if(bySize, stale);
  std::erase_if(texts_, [](const auto& entry) { return entry.second.empty(); });
  std::erase_if(fonts_, stale);
}

}  // namespace engine
