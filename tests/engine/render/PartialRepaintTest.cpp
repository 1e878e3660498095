#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SdlRenderer.h"

namespace {

using engine::SdlRenderer;
using engine::SpriteDraw;
using engine::TextDraw;

const std::filesystem::path kRepaintSprites = std::filesystem::path(TIDEPAW_CONTENT_DIR) / "sprites";

struct Shown {
  std::vector<SpriteDraw> sprites;
  std::vector<TextDraw> texts;
};

SpriteDraw Placed(std::string id, float x, float y, float size) {
  SpriteDraw draw;
  draw.sprite = std::move(id);
  draw.x = x;
  draw.y = y;
  draw.w = draw.h = size;
  return draw;
}

TextDraw Outlined(std::string text, float x, float y) {
  TextDraw draw;
  draw.text = std::move(text);
  draw.x = x;
  draw.y = y;
  draw.w = 90.0f;
  draw.h = 20.0f;
  draw.pixelSize = 16.0f;
  draw.outline = {0.0f, 0.0f, 0.0f, 1.0f};
  draw.outlinePixels = 2.0f;
  return draw;
}

// A picture with a backdrop box, sprites over each other and a few outlined texts.
Shown Backdropped() {
  Shown scene;
  SpriteDraw backdrop = Placed("", 80.0f, 80.0f, 150.0f);
  backdrop.color = {0.3f, 0.6f, 0.4f, 1.0f};
  scene.sprites = {backdrop, Placed("apple", 40.0f, 40.0f, 32.0f), Placed("wood", 52.0f, 48.0f, 40.0f),
                   Placed("berries", 120.0f, 110.0f, 24.0f)};
  scene.texts = {Outlined("Wood 12", 10.0f, 130.0f), Outlined("Бревно", 70.0f, 10.0f)};
  return scene;
}

std::vector<Uint32> PaintedPixels(SdlRenderer& renderer, const Shown& scene) {
  renderer.BeginFrame({0.1f, 0.2f, 0.5f, 1.0f});
  for (const SpriteDraw& draw : scene.sprites) renderer.DrawSprite(draw);
  for (const TextDraw& draw : scene.texts) renderer.DrawText(draw);
  renderer.EndFrame();
  SDL_Surface* surface = renderer.Surface();
  std::vector<Uint32> pixels;
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x)
      pixels.push_back(static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x]);
  return pixels;
}

class PartialRepaint : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// A frame painted over the last one where they differ looks exactly as the same frame painted
// whole on a fresh picture, whatever changed.
TEST_F(PartialRepaint, AChangedFrameLooksAsIfPaintedWhole) {
  struct Case {
    const char* name;
    std::function<void(Shown&)> change;
  };
  const std::vector<Case> cases = {
      {"nothing", [](Shown&) {}},
      {"a sprite under another moves", [](Shown& s) { s.sprites[1].x += 7.5f; }},
      {"a sprite grows", [](Shown& s) { s.sprites[3].w = s.sprites[3].h = 37.0f; }},
      {"a sprite turns", [](Shown& s) { s.sprites[2].rotation = 33.0f; }},
      {"a sprite mirrors and fades",
       [](Shown& s) {
         s.sprites[2].flipX = true;
         s.sprites[2].color.a = 0.5f;
       }},
      {"a bar fills", [](Shown& s) { s.sprites[0].fillAmount = 0.4f; }},
      {"a text changes", [](Shown& s) { s.texts[0].text = "Wood 13"; }},
      {"a text's colour changes",
       [](Shown& s) {
         s.texts[1].color = {1.0f, 0.8f, 0.0f, 1.0f};
       }},
      {"a text moves off the picture", [](Shown& s) { s.texts[1].y = -200.0f; }},
      {"the backdrop changes colour", [](Shown& s) { s.sprites[0].color.r = 0.9f; }},
      {"a sprite is added", [](Shown& s) { s.sprites.push_back(Placed("apple", 100.0f, 60.0f, 20.0f)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shown changed = Backdropped();
    c.change(changed);
    auto repainted = SdlRenderer::Offscreen(160, 160, kRepaintSprites);
    auto whole = SdlRenderer::Offscreen(160, 160, kRepaintSprites);
    PaintedPixels(*repainted, Backdropped());
    EXPECT_EQ(PaintedPixels(*repainted, changed), PaintedPixels(*whole, changed));
  }
}

}  // namespace
