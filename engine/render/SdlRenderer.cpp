#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <variant>

#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"

namespace engine {
namespace {

constexpr SDL_Color kMissingSpriteColor{255, 0, 255, 255};

bool Visible(const SpriteDraw& draw) {
  return draw.w > 0.0f && draw.h > 0.0f && draw.fillAmount > 0.0f && ToByte(draw.color.a) > 0;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window,
                                                    const std::filesystem::path& spriteFolder,
                                                    RasterCache* cache) {
  SdlOwned<SDL_Renderer> renderer(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) {
    Log::Info(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  }
  if (!renderer) {
    Log::Error(std::string("the window has no renderer: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlRenderer> drawing(new SdlRenderer(std::move(renderer), nullptr, spriteFolder, cache));
  drawing->sprites_.DeferNewSizes(true);
  drawing->sprites_.ReadAhead(true);
  return drawing;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height,
                                                    const std::filesystem::path& spriteFolder,
                                                    RasterCache* cache) {
  SdlOwned<SDL_Surface> target(
      SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGB888));
  SdlOwned<SDL_Renderer> renderer = SoftwareRenderer(target.get());
  if (!renderer) return nullptr;
  return std::unique_ptr<SdlRenderer>(
      new SdlRenderer(std::move(renderer), std::move(target), spriteFolder, cache));
}

SdlRenderer::SdlRenderer(SdlOwned<SDL_Renderer> renderer, SdlOwned<SDL_Surface> target,
                         std::filesystem::path spriteFolder, RasterCache* cache)
    : target_(std::move(target)), sprites_(std::move(spriteFolder), cache) {
  UseRenderer(std::move(renderer));
}

void SdlRenderer::UseRenderer(SdlOwned<SDL_Renderer> renderer) {
  // Textures belong to the renderer they were made with, so they go before it does.
  solid_.reset();
  sprites_.UseRenderer(renderer.get());
  texts_.UseRenderer(renderer.get());
  renderer_ = std::move(renderer);
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  CreateSolidTexture();
}

void SdlRenderer::CreateSolidTexture() {
  SdlOwned<SDL_Surface> pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  if (pixel) SDL_FillRect(pixel.get(), nullptr, 0xFFFFFFFFu);
  solid_.reset(pixel ? SDL_CreateTextureFromSurface(renderer_.get(), pixel.get()) : nullptr);
  if (!solid_) {
    Log::Error(std::string("boxes are off: no texture for them (") + SDL_GetError() + ")");
    return;
  }
  SDL_SetTextureBlendMode(solid_.get(), SDL_BLENDMODE_BLEND);
}

SdlOwned<SDL_Renderer> SdlRenderer::SoftwareRenderer(SDL_Surface* target) {
  SdlOwned<SDL_Renderer> renderer(target == nullptr ? nullptr : SDL_CreateSoftwareRenderer(target));
  if (!renderer) Log::Error(std::string("the offscreen picture could not be made: ") + SDL_GetError());
  return renderer;
}

void SdlRenderer::BeginFrame(Color clear) {
  spritesThisFrame_ = 0;
  textsThisFrame_ = 0;
  lastClear_ = clear;
  recorded_.clear();
  painted_ = 0;
  framePainting_ = false;
  frameOpen_ = true;
  if (target_) return;
  const SDL_Color color = ToSdl(clear);
  SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, 255);
  SDL_RenderClear(renderer_.get());
}

void SdlRenderer::DrawSprite(const SpriteDraw& draw) {
  if (!Visible(draw)) return;
  ++spritesThisFrame_;
  recorded_.emplace_back(draw);
  if (!target_) PaintSprite(draw);
}

void SdlRenderer::DrawText(const TextDraw& draw) {
  if (draw.text.empty() || ToByte(draw.color.a) == 0 || std::lround(draw.pixelSize) < 1) return;
  ++textsThisFrame_;
  recorded_.emplace_back(draw);
  if (!target_) PaintText(draw);
}

void SdlRenderer::EndFrame() {
  lastFrame_.spritesDrawn = spritesThisFrame_;
  lastFrame_.textsDrawn = textsThisFrame_;
  frameOpen_ = false;
  if (target_) {
    // The same draws over the same clear make the same picture, which is there already; what the
    // last frame used, this one uses too.
    if (!framePainting_ && pictureKept_ && lastClear_ == previousClear_ && recorded_ == previous_) {
      EndTextureFrame(true);
      return;
    }
    const bool sameClear = pictureKept_ && lastClear_ == previousClear_;
    const std::optional<SDL_Rect> damage =
        !framePainting_ && sameClear ? Damage(previous_, recorded_, Width(), Height()) : std::nullopt;
    if (damage)
      RepaintWithin(*damage);
    else
      PaintPending();
    std::swap(previous_, recorded_);
    recorded_.clear();
    previousClear_ = lastClear_;
    pictureKept_ = true;
  }
  SDL_RenderPresent(renderer_.get());
  EndTextureFrame(false);
}

void SdlRenderer::RepaintWithin(const SDL_Rect& damage) {
  // Every change is off the picture.
  if (damage.w <= 0 || damage.h <= 0) {
    sprites_.KeepLastFrames();
    texts_.KeepLastFrames();
    return;
  }
  // Everything is painted again, clipped to the damage: SDL cuts a blit outside it to nothing, and
  // every texture the frame shows stays in use.
  SDL_RenderSetClipRect(renderer_.get(), &damage);
  const SDL_Color color = ToSdl(lastClear_);
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, 255);
  SDL_RenderFillRect(renderer_.get(), &damage);
  for (const Draw& draw : recorded_) Paint(draw);
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

void SdlRenderer::PaintPending() {
  if (!framePainting_) {
    const SDL_Color color = ToSdl(lastClear_);
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, 255);
    SDL_RenderClear(renderer_.get());
    framePainting_ = true;
  }
  for (; painted_ < recorded_.size(); ++painted_) Paint(recorded_[painted_]);
}

void SdlRenderer::Paint(const Draw& draw) {
  if (const auto* sprite = std::get_if<SpriteDraw>(&draw))
    PaintSprite(*sprite);
  else
    PaintText(std::get<TextDraw>(draw));
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
  if (!target_) {
    const SDL_Color clear = ToSdl(lastClear_);
    SDL_SetRenderDrawColor(renderer_.get(), clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_.get());
    for (const Draw& draw : recorded_) Paint(draw);
  }
  return WriteScreenshot(renderer_.get(), Width(), Height(), file);
}

void SdlRenderer::Resize(int width, int height) {
  if (!target_ || (width == Width() && height == Height())) return;
  SdlOwned<SDL_Surface> target(
      SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGB888));
  SdlOwned<SDL_Renderer> renderer = SoftwareRenderer(target.get());
  if (!renderer) return;
  UseRenderer(std::move(renderer));
  target_ = std::move(target);
  pictureKept_ = false;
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
  if (frameOpen_) PaintPending();
  SDL_RenderFlush(renderer_.get());
  return target_.get();
}

SdlRenderer::Stats SdlRenderer::GetStats() const {
  Stats stats = lastFrame_;
  stats.rasterisations = sprites_.Rasterisations();
  stats.cacheReads = sprites_.CacheReads();
  stats.spriteTextures = sprites_.Count();
  stats.textTextures = texts_.Count();
  stats.fonts = texts_.Fonts();
  return stats;
}

void SdlRenderer::PaintSprite(const SpriteDraw& draw) {
  if (draw.sprite.empty()) {
    PaintBox(draw, ToSdl(draw.color));
    return;
  }
  SpriteTextures::Texture* cached = sprites_.Find(draw.sprite, draw.w, draw.h);
  if (cached == nullptr) {
    PaintBox(draw, kMissingSpriteColor);
    return;
  }
  SDL_Rect onScreen{};
  if (SDL_Texture* sized = sprites_.SizedFor(*cached, draw, onScreen)) {
    Tint(sized, ToSdl(draw.color));
    SDL_RenderCopy(renderer_.get(), sized, nullptr, &onScreen);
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
  // A GPU draws the stretched pixel with the program every sprite uses; a fill would need a
  // program of its own, which a GL driver on the processor compiles at the first frame.
  if (!software_) return Copy(solid_.get(), 1, 1, onScreen);
  // A fill blends one colour over the rectangle, which SDL's software renderer does at a fraction
  // of the cost of stretching a pixel over it.
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
  const SDL_FRect box{left, top, right - left, bottom - top};
  SDL_RenderFillRectF(renderer_.get(), &box);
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

void SdlRenderer::PaintText(const TextDraw& draw) {
  for (const TextDraw& line : texts_.LayOut(draw)) PaintLine(line);
}

void SdlRenderer::PaintLine(const TextDraw& draw) {
  const float rim = TextTextures::RimOf(draw);
  const int pixelSize = static_cast<int>(std::lround(draw.pixelSize));
  const KeptTexture* cached = texts_.Plain(draw.text, pixelSize);
  if (cached == nullptr) return;
  float left = draw.x + rim;
  if (draw.align == TextAlign::Center) left = draw.x + (draw.w - cached->width) / 2.0f;
  if (draw.align == TextAlign::Right) left = draw.x + draw.w - rim - cached->width;
  // Whole pixels keep the glyphs sharp: the texture is drawn one to one.
  const SDL_FRect target{std::round(left), std::round(draw.y + (draw.h - cached->height) / 2.0f),
                         static_cast<float>(cached->width), static_cast<float>(cached->height)};
  if (rim > 0.0f) {
    if (const KeptTexture* outlined = texts_.Outlined(draw, pixelSize, static_cast<int>(rim))) {
      const SDL_FRect around{target.x - rim, target.y - rim, static_cast<float>(outlined->width),
                             static_cast<float>(outlined->height)};
      SDL_RenderCopyF(renderer_.get(), outlined->texture.get(), nullptr, &around);
      return;
    }
  }
  Tint(cached->texture.get(), ToSdl(draw.color));
  SDL_RenderCopyF(renderer_.get(), cached->texture.get(), nullptr, &target);
}

void SdlRenderer::EndTextureFrame(bool repeated) {
  if (repeated) {
    sprites_.KeepLastFrames();
    texts_.KeepLastFrames();
  }
  sprites_.EndFrame(kKeepFrames);
  texts_.EndFrame(kKeepFrames);
}

}  // namespace engine
