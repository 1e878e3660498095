#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using engine::Color;
using engine::SdlRenderer;
using engine::SpriteDraw;
using engine::TextAlign;
using engine::TextDraw;

const std::filesystem::path kSprites = std::filesystem::path(TIDEPAW_CONTENT_DIR) / "sprites";

// Channels run from 0 to 255; Of converts them to the 0 to 1 range the renderer takes.
struct Rgb {
  int r, g, b;
};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kMagenta{255, 0, 255};

// Rows are stepped by pitch, which counts bytes and may be larger than width times pixel size.
// Copying the pixel's bytes avoids a misaligned read and lets the same code take formats of
// different pixel sizes. There is no bounds check, so x and y must lie inside the surface.
Rgb ReadPixel(SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  Uint32 pixel = 0;
  SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(pixel, surface->format, &r, &g, &b);
  return {r, g, b};
}

// Scaling and blending round a little; a wrong colour is far off.
::testing::AssertionResult Near(Rgb actual, Rgb expected) {
  // The differences of the three channels are added up, so 24 is the allowance for the whole
  // colour. Red against blue gives 255 + 0 + 255 = 510, far outside it, while a blend that lands
  // one step off in two channels gives 2.
  const int off =
      std::abs(actual.r - expected.r) + std::abs(actual.g - expected.g) + std::abs(actual.b - expected.b);
  if (off <= 24) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << actual.r << "," << actual.g << "," << actual.b << ") expected (" << expected.r << ","
         << expected.g << "," << expected.b << ")";
}

// The bounds are inclusive. They start inside out, so the first pixel found sets all four, and
// with no ink they stay at 1048576 and -1. Such values pass many "inside the box" checks, so look
// at count first.
struct InkBounds {
  int count = 0;
  int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
};

// Pixels that differ from the background, and where they lie.
InkBounds Ink(SDL_Surface* surface, Rgb background) {
  InkBounds ink;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      // Near also drops very faint antialiased edge pixels, so the measured ink can be slightly
      // smaller than the shape.
      if (Near(ReadPixel(surface, x, y), background)) continue;
      ++ink.count;
      ink.minX = std::min(ink.minX, x);
      ink.maxX = std::max(ink.maxX, x);
      ink.minY = std::min(ink.minY, y);
      ink.maxY = std::max(ink.maxY, y);
    }
  }
  return ink;
}

Color Of(Rgb rgb, float alpha = 1.0f) { return {rgb.r / 255.0f, rgb.g / 255.0f, rgb.b / 255.0f, alpha}; }

// Here x and y are the centre of the box: Box(32, 32, 20, 20) covers 22 up to 42 on both axes.
SpriteDraw Box(float x, float y, float w, float h, Color color, std::string sprite = "") {
  SpriteDraw draw;
  draw.sprite = std::move(sprite);
  draw.x = x;
  draw.y = y;
  draw.w = w;
  draw.h = h;
  draw.color = color;
  return draw;
}

// Unlike in Box, x and y are the top left corner of the area the text is laid out in.
TextDraw Text(std::string text, float x, float y, float w, float h, TextAlign align = TextAlign::Center) {
  TextDraw draw;
  draw.text = std::move(text);
  draw.x = x;
  draw.y = y;
  draw.w = w;
  draw.h = h;
  draw.pixelSize = 18.0f;
  draw.align = align;
  return draw;
}

// A 16x16 PNG whose quarters differ, so any turn or mirror of it shows: red top left, green top
// right, blue bottom left, white bottom right.
void WriteQuartersPng(const std::filesystem::path& file) {
  // RGBA32 names the byte order in memory, the same on little and big endian machines.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  const auto fill = [&](int x, int y, Rgb c) {
    SDL_Rect rect{x, y, 8, 8};
    SDL_FillRect(surface, &rect, SDL_MapRGBA(surface->format, c.r, c.g, c.b, 255));
  };
  fill(0, 0, kRed);
  fill(8, 0, kGreen);
  fill(0, 8, kBlue);
  fill(8, 8, kWhite);
  // An ASSERT returns from the function it stands in without a value, which is why this helper has
  // to return void.
  ASSERT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(surface);
}

class SdlRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // SDL reads this variable while starting video, so it must be set before the call below.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  static std::unique_ptr<SdlRenderer> Make(const std::filesystem::path& sprites = kSprites, int w = 64,
                                           int h = 64) {
    auto renderer = SdlRenderer::Offscreen(w, h, sprites);
    // EXPECT, because ASSERT does not compile in a function that returns a value.
    EXPECT_NE(renderer, nullptr);
    return renderer;
  }

  // One frame over a clear colour with the given draws.
  static void Frame(SdlRenderer& renderer, Rgb clear, const std::vector<SpriteDraw>& sprites,
                    const std::vector<TextDraw>& texts = {}) {
    // The sprites are handed over before the texts, and pixels are read only after EndFrame has
    // closed the frame.
    renderer.BeginFrame(Of(clear));
    for (const SpriteDraw& draw : sprites) renderer.DrawSprite(draw);
    for (const TextDraw& draw : texts) renderer.DrawText(draw);
    renderer.EndFrame();
  }

  // Only for offscreen renderers: one made for a window has a null Surface.
  static Rgb At(SdlRenderer& renderer, int x, int y) { return ReadPixel(renderer.Surface(), x, y); }
};

struct BoxCase {
  const char* name;
  SpriteDraw draw;
  std::vector<std::pair<SDL_Point, Rgb>> expected;
};

TEST_F(SdlRendererTest, SolidBoxesCoverTheirShapeOnly) {
  // The bar spans x 12 to 52, so its left half ends at 32: x = 30 is red and x = 35 is still
  // background.
  SpriteDraw half = Box(32, 32, 40, 10, Of(kRed));
  half.fillAmount = 0.5f;
  SpriteDraw turned = Box(32, 32, 40, 10, Of(kRed));
  turned.rotation = 90.0f;
  // Copied after the rotation was set. The cut is made along the bar's own length and then turned
  // with it, so the part kept lies at y 32 to 52 rather than on the left of the picture.
  SpriteDraw turnedHalf = turned;
  turnedHalf.fillAmount = 0.5f;
  // From x = -10 to 30, of which the left half shows: -10 to 10.
  SpriteDraw halfOff = Box(10, 32, 40, 10, Of(kRed));
  halfOff.fillAmount = 0.5f;
  // Every case is drawn over blue, so half-transparent red comes out as (128, 0, 127). Points just
  // inside and just outside an edge catch a box that is shifted or has the wrong size.
  const BoxCase cases[] = {
      {"plain",
       Box(32, 32, 20, 20, Of(kRed)),
       {{{32, 32}, kRed}, {{23, 23}, kRed}, {{20, 20}, kBlue}, {{44, 44}, kBlue}}},
      {"half transparent",
       Box(32, 32, 20, 20, Of(kRed, 0.5f)),
       {{{32, 32}, {128, 0, 127}}, {{10, 10}, kBlue}}},
      {"left half of a bar",
       half,
       {{{16, 32}, kRed}, {{30, 32}, kRed}, {{35, 32}, kBlue}, {{48, 32}, kBlue}}},
      {"turned upright", turned, {{{32, 15}, kRed}, {{32, 48}, kRed}, {{20, 32}, kBlue}, {{44, 32}, kBlue}}},
      // Counter-clockwise as seen: the bar's left end ends up at the bottom.
      {"turned half bar",
       turnedHalf,
       {{{32, 48}, kRed}, {{32, 36}, kRed}, {{32, 28}, kBlue}, {{32, 15}, kBlue}}},
      {"invisible", Box(32, 32, 20, 20, Of(kRed, 0.0f)), {{{32, 32}, kBlue}}},
      // A window's backdrop is made far larger than any screen, to cover it whatever its shape.
      {"far larger than the screen",
       Box(32, 32, 8000, 8000, Of(kRed, 0.5f)),
       {{{0, 0}, {128, 0, 127}}, {{63, 63}, {128, 0, 127}}}},
      {"over the left edge",
       Box(0, 32, 20, 20, Of(kRed)),
       {{{0, 32}, kRed}, {{9, 32}, kRed}, {{11, 32}, kBlue}}},
      {"half bar starting off screen",
       halfOff,
       {{{0, 32}, kRed}, {{8, 32}, kRed}, {{12, 32}, kBlue}, {{28, 32}, kBlue}}},
      {"beyond the right edge", Box(100, 32, 20, 20, Of(kRed)), {{{63, 32}, kBlue}}},
  };
  // One renderer serves all cases, because Frame clears the picture and nothing of the previous
  // box remains.
  auto renderer = Make();
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    Frame(*renderer, kBlue, {c.draw});
    for (const auto& [point, colour] : c.expected)
      EXPECT_TRUE(Near(At(*renderer, point.x, point.y), colour)) << point.x << "," << point.y;
  }
}

TEST_F(SdlRendererTest, SpriteTurnsMirrorsAndCutsAsSeen) {
  prefs_test::TempDir dir;
  WriteQuartersPng(dir.Path() / "quarters.png");
  // The 16 pixel image is drawn 32 wide around the centre 32, so it covers 16 to 48 and each
  // quarter becomes a 16 pixel square.
  const auto with = [](float rotation, bool flipX, float fill) {
    SpriteDraw draw = Box(32, 32, 32, 32, Of(kWhite), "quarters");
    draw.rotation = rotation;
    draw.flipX = flipX;
    draw.fillAmount = fill;
    return draw;
  };
  struct Case {
    const char* name;
    SpriteDraw draw;
    Rgb topLeft, topRight, bottomLeft, bottomRight;
  };
  // The colours are listed top left, top right, bottom left, bottom right. For a counter-clockwise
  // quarter turn, red moves from top left to bottom left and green from top right to top left. The
  // last cases fix the order of effects: mirror first, then cut the left half of what is seen,
  // then turn, so the red and blue half ends up along the bottom.
  const Case cases[] = {
      {"as drawn", with(0, false, 1), kRed, kGreen, kBlue, kWhite},
      {"mirrored", with(0, true, 1), kGreen, kRed, kWhite, kBlue},
      {"quarter turn counter-clockwise", with(90, false, 1), kGreen, kWhite, kRed, kBlue},
      {"quarter turn clockwise", with(-90, false, 1), kBlue, kRed, kWhite, kGreen},
      {"left half", with(0, false, 0.5f), kRed, kBlack, kBlue, kBlack},
      {"left half of the mirror", with(0, true, 0.5f), kGreen, kBlack, kWhite, kBlack},
      {"left half turned", with(90, false, 0.5f), kBlack, kBlack, kRed, kBlue},
  };
  auto renderer = Make(dir.Path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame(*renderer, kBlack, {c.draw});
    // 24 and 40 are the middles of the quarters, well away from the seams where scaling may mix
    // two colours.
    EXPECT_TRUE(Near(At(*renderer, 24, 24), c.topLeft));
    EXPECT_TRUE(Near(At(*renderer, 40, 24), c.topRight));
    EXPECT_TRUE(Near(At(*renderer, 24, 40), c.bottomLeft));
    EXPECT_TRUE(Near(At(*renderer, 40, 40), c.bottomRight));
  }
}

TEST_F(SdlRendererTest, TintMultipliesTheSprite) {
  prefs_test::TempDir dir;
  WriteQuartersPng(dir.Path() / "quarters.png");
  auto renderer = Make(dir.Path());
  // The tint has no blue. A tint that replaced the colour instead of multiplying it would turn the
  // blue quarter yellow as well.
  Frame(*renderer, kBlack, {Box(32, 32, 32, 32, Color{1.0f, 1.0f, 0.0f, 1.0f}, "quarters")});
  EXPECT_TRUE(Near(At(*renderer, 40, 40), {255, 255, 0}));  // white turns yellow
  EXPECT_TRUE(Near(At(*renderer, 24, 40), kBlack));         // blue loses its only channel
}

TEST_F(SdlRendererTest, SvgSpriteFromContentDrawsInsideItsBox) {
  auto renderer = Make();
  Frame(*renderer, kBlue, {Box(32, 32, 48, 48, Of(kWhite), "apple")});
  const InkBounds ink = Ink(renderer->Surface(), kBlue);
  // At least a quarter of the box, 576 pixels, must be covered, so a few stray pixels do not pass
  // for a picture.
  EXPECT_GT(ink.count, 48 * 48 / 4);
  // A box 48 wide around 32 covers the pixels 8 to 55.
  EXPECT_GE(ink.minX, 8);
  EXPECT_LE(ink.maxX, 55);
  EXPECT_GE(ink.minY, 8);
  EXPECT_LE(ink.maxY, 55);
}

TEST_F(SdlRendererTest, BadSpriteIsReportedOnceAndDrawnAsMagentaBox) {
  prefs_test::TempDir dir;
  // Together with an id that has no file, these cover text that is not SVG, a file with no
  // content, and a PNG that ends after its opening bytes.
  prefs_test::WriteFile(dir.Path() / "garbled.svg", "this is not an svg");
  prefs_test::WriteFile(dir.Path() / "empty.svg", "");
  prefs_test::WriteFile(dir.Path() / "garbled_png.png", "\x89PNG but cut short");
  struct Case {
    const char* id;
    std::string named;
  };
  const Case cases[] = {
      {"no_such_sprite", (dir.Path() / "no_such_sprite.svg").string()},
      {"garbled", (dir.Path() / "garbled.svg").string()},
      {"empty", (dir.Path() / "empty.svg").string()},
      {"garbled_png", (dir.Path() / "garbled_png.png").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // A new renderer for each case starts with nothing cached, so its error count belongs to this
    // id alone.
    auto renderer = Make(dir.Path());
    engine::Log::Capture capture;
    // The tint is green on purpose: multiplied into magenta it would give black, so the check
    // below also shows that the marker box ignores the tint.
    Frame(*renderer, kBlue, {Box(32, 32, 20, 20, Of(kGreen), c.id)});
    // The second frame asks for the same bad sprite again; the failure must be remembered and not
    // logged twice.
    Frame(*renderer, kBlue, {Box(32, 32, 20, 20, Of(kGreen), c.id)});
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find(c.id), std::string::npos) << capture.Errors()[0];
    EXPECT_NE(capture.Errors()[0].find(c.named), std::string::npos) << capture.Errors()[0];
    EXPECT_TRUE(Near(At(*renderer, 32, 32), kMagenta));
    EXPECT_TRUE(Near(At(*renderer, 10, 10), kBlue));
  }
}

TEST_F(SdlRendererTest, SpriteIsRasterisedOncePerSizeStep) {
  auto renderer = Make();
  Frame(*renderer, kBlue, {Box(32, 32, 48, 48, Of(kWhite), "apple")});
  EXPECT_EQ(renderer->GetStats().rasterisations, 1);
  // 40 rounds up to the same step; a narrow box 48 high needs the square icon 48 wide too.
  Frame(*renderer, kBlue,
        {Box(32, 32, 48, 48, Of(kWhite), "apple"), Box(32, 32, 40, 40, Of(kWhite), "apple"),
         Box(32, 32, 16, 48, Of(kWhite), "apple")});
  EXPECT_EQ(renderer->GetStats().rasterisations, 1);
  EXPECT_EQ(renderer->GetStats().spriteTextures, 1);
  // Sprites are counted per frame, 3 and not 4 with the earlier frame's, whereas rasterisations
  // add up over the renderer's life.
  EXPECT_EQ(renderer->GetStats().spritesDrawn, 3);
  Frame(*renderer, kBlue, {Box(32, 32, 64, 64, Of(kWhite), "apple")});
  // 64 needs a larger step, which gets a texture of its own while the smaller one stays cached.
  EXPECT_EQ(renderer->GetStats().rasterisations, 2);
  EXPECT_EQ(renderer->GetStats().spriteTextures, 2);
}

TEST_F(SdlRendererTest, AnSvgTakesItsShapeFromItsHeaderAndIsRasterisedOnlyAtDrawnSizes) {
  prefs_test::TempDir dir;
  // Four times as wide as high, as the view box says.
  prefs_test::WriteFile(dir.Path() / "plank.svg",
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 16\">"
                        "<rect width=\"64\" height=\"16\" fill=\"#ff0000\"/></svg>");
  auto renderer = Make(dir.Path());
  // A square box 32 high needs the plank 128 wide; a 128 x 32 box and a 16 x 32 one need the same.
  Frame(*renderer, kBlue, {Box(32, 32, 32, 32, Of(kWhite), "plank")});
  // One, not two: finding out the plank's proportions must not cost a rasterisation at the file's
  // own size of 64 x 16.
  EXPECT_EQ(renderer->GetStats().rasterisations, 1);
  Frame(*renderer, kBlue,
        {Box(32, 32, 128, 32, Of(kWhite), "plank"), Box(32, 32, 16, 32, Of(kWhite), "plank")});
  EXPECT_EQ(renderer->GetStats().rasterisations, 1);
  EXPECT_EQ(renderer->GetStats().spriteTextures, 1);
  EXPECT_TRUE(Near(At(*renderer, 32, 32), kRed));
}

TEST_F(SdlRendererTest, UnusedTexturesAreDroppedAndMadeAgainWhenNeeded) {
  auto renderer = Make();
  Frame(*renderer, kBlue, {Box(32, 32, 48, 48, Of(kWhite), "apple")}, {Text("Hi", 0, 0, 64, 20)});
  // Starting at 1 leaves the sprite unused for kKeepFrames - 1 frames, one short of the limit, so
  // its texture must still be there afterwards.
  for (int frame = 1; frame < SdlRenderer::kKeepFrames; ++frame) {
    // The text stays in use, in another colour, so it must stay cached; the sprite is left out.
    TextDraw red = Text("Hi", 0, 0, 64, 20);
    red.color = Of(kRed);
    Frame(*renderer, kBlue, {}, {red});
  }
  // Two colours of the same text share one texture, so colour must not be part of what the text
  // cache looks up by.
  EXPECT_EQ(renderer->GetStats().textTextures, 1);
  EXPECT_EQ(renderer->GetStats().spriteTextures, 1);
  // This is the sprite's kKeepFrames-th frame without use, and the one that drops it.
  Frame(*renderer, kBlue, {}, {Text("Hi", 0, 0, 64, 20)});
  EXPECT_EQ(renderer->GetStats().spriteTextures, 0);
  // The <= gives kKeepFrames + 1 empty frames, enough for the text's texture and the font behind
  // it to go too.
  for (int frame = 0; frame <= SdlRenderer::kKeepFrames; ++frame) Frame(*renderer, kBlue, {});
  EXPECT_EQ(renderer->GetStats().textTextures, 0);
  EXPECT_EQ(renderer->GetStats().fonts, 0);

  Frame(*renderer, kBlue, {Box(32, 32, 48, 48, Of(kWhite), "apple")});
  // The count is cumulative, so 2 means the apple was rasterised a second time after its texture
  // had been dropped.
  EXPECT_EQ(renderer->GetStats().rasterisations, 2);
  EXPECT_GT(Ink(renderer->Surface(), kBlue).count, 48 * 48 / 4);
}

TEST_F(SdlRendererTest, TextDrawsLatinAndCyrillicInItsColour) {
  for (const char* text : {"Bag", "Сумка"}) {
    SCOPED_TRACE(text);
    auto renderer = Make();
    engine::Log::Capture capture;
    TextDraw draw = Text(text, 0, 12, 64, 40);
    draw.color = Of(kRed);
    Frame(*renderer, kBlack, {}, {draw});
    SDL_Surface* surface = renderer->Surface();
    const InkBounds ink = Ink(surface, kBlack);
    EXPECT_GT(ink.count, 30);
    EXPECT_TRUE(capture.Errors().empty());
    for (int y = ink.minY; y <= ink.maxY; ++y) {
      for (int x = ink.minX; x <= ink.maxX; ++x) {
        // The comparison is exact here. Red blended over black at any strength has no green or
        // blue, so even the antialiased edges must show zero in both.
        const Rgb pixel = ReadPixel(surface, x, y);
        ASSERT_EQ(pixel.g, 0);
        ASSERT_EQ(pixel.b, 0);
      }
    }
  }
}

TEST_F(SdlRendererTest, TextSitsInItsBoxByAlignment) {
  // A box at x 20..220, y 10..50 on a wider picture, so an alignment that ignores the box shows.
  const float left = 20, top = 10, width = 200, height = 40;
  auto renderer = Make(kSprites, 256, 64);
  for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
    Frame(*renderer, kBlack, {}, {Text("Wood", left, top, width, height, align)});
    const InkBounds ink = Ink(renderer->Surface(), kBlack);
    ASSERT_GT(ink.count, 0);
    const float middleX = (ink.minX + ink.maxX) / 2.0f;
    const float middleY = (ink.minY + ink.maxY) / 2.0f;
    // The middle of the box is 10 + 40 / 2 = 30. The slack is there because a word's ink does not
    // fill its line evenly above and below.
    EXPECT_NEAR(middleY, top + height / 2, 4.0f);
    switch (align) {
      case TextAlign::Left:
        EXPECT_NEAR(ink.minX, left, 3);
        break;
      case TextAlign::Center:
        // The box's middle is at 120 and the picture's at 128, so centring on the picture would
        // miss by more than the 3 pixels allowed.
        EXPECT_NEAR(middleX, left + width / 2, 3.0f);
        break;
      case TextAlign::Right:
        EXPECT_NEAR(ink.maxX, left + width, 3);
        break;
    }
  }
}

TEST_F(SdlRendererTest, ATextTooWideForItsBoxIsDrawnSmallerInsideIt) {
  const float left = 40, top = 10, width = 120, height = 40;
  auto renderer = Make(kSprites, 256, 64);
  for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
    for (const char* text : {"You need a tool for this", "Для этого нужен инструмент"}) {
      SCOPED_TRACE(text);
      TextDraw draw = Text(text, left, top, width, height, align);
      draw.pixelSize = 22;
      Frame(*renderer, kBlack, {}, {draw});
      const InkBounds ink = Ink(renderer->Surface(), kBlack);
      // This has to come before the bounds: with no ink, minX is huge and maxX is -1, and both
      // checks below would pass on an empty picture.
      ASSERT_GT(ink.count, 50);
      EXPECT_GE(ink.minX, left);
      EXPECT_LE(ink.maxX, left + width);
    }
  }
}

TEST_F(SdlRendererTest, AWrappingTextTooWideForItsBoxBreaksIntoLinesInsideItBeforeItShrinks) {
  const float left = 40, top = 4, width = 120, height = 56;
  auto renderer = Make(kSprites, 256, 64);
  for (const char* text : {"You need a tool for this", "Для этого нужен инструмент"}) {
    SCOPED_TRACE(text);
    TextDraw draw = Text(text, left, top, width, height);
    draw.pixelSize = 18;
    Frame(*renderer, kBlack, {}, {draw});
    // Without wrapping, the text is squeezed onto one line; its ink is the measure for the wrapped
    // drawing.
    const InkBounds oneLine = Ink(renderer->Surface(), kBlack);
    draw.wrap = true;
    Frame(*renderer, kBlack, {}, {draw});
    const InkBounds lines = Ink(renderer->Surface(), kBlack);
    ASSERT_GT(lines.count, oneLine.count) << "the lines should keep a larger size than the shrunk line";
    // If the single line's ink is 10 pixels high, the wrapped text must span more than 16, which
    // takes more than one line or much larger glyphs.
    EXPECT_GT(lines.maxY - lines.minY, 1.6f * static_cast<float>(oneLine.maxY - oneLine.minY));
    EXPECT_GE(lines.minX, left);
    EXPECT_LE(lines.maxX, left + width);
    EXPECT_GE(lines.minY, top);
    EXPECT_LE(lines.maxY, top + height);
  }
}

TEST_F(SdlRendererTest, AWrappingTextThatFitsStaysOnOneLine) {
  auto renderer = Make(kSprites, 256, 64);
  TextDraw draw = Text("Wood", 20, 4, 200, 56);
  Frame(*renderer, kBlack, {}, {draw});
  const InkBounds plain = Ink(renderer->Surface(), kBlack);
  draw.wrap = true;
  Frame(*renderer, kBlack, {}, {draw});
  const InkBounds wrapped = Ink(renderer->Surface(), kBlack);
  // The flag alone must not move or resize a text that fits, so the edges have to match to the
  // pixel.
  EXPECT_EQ(wrapped.minY, plain.minY);
  EXPECT_EQ(wrapped.maxX, plain.maxX);
}

TEST_F(SdlRendererTest, AnOutlinedTextHasARimOfTheOutlineColourAroundItsGlyphs) {
  auto renderer = Make(kSprites, 128, 64);
  TextDraw draw = Text("12", 0, 0, 128, 64);
  draw.pixelSize = 40;
  draw.color = Of(kRed);
  Frame(*renderer, kBlack, {}, {draw});
  const InkBounds plain = Ink(renderer->Surface(), kBlack);
  draw.outline = Of(kBlue);
  draw.outlinePixels = 2;
  Frame(*renderer, kBlack, {}, {draw});
  const InkBounds outlined = Ink(renderer->Surface(), kBlack);
  // The rim must reach at least the full 2 pixels beyond the glyphs on both sides: ink from 50 to
  // 77 has to grow to 48 to 79 or wider.
  EXPECT_LE(outlined.minX, plain.minX - 2);
  EXPECT_GE(outlined.maxX, plain.maxX + 2);
  int rim = 0;
  int glyph = 0;
  for (int y = outlined.minY; y <= outlined.maxY; ++y) {
    for (int x = outlined.minX; x <= outlined.maxX; ++x) {
      const Rgb pixel = ReadPixel(renderer->Surface(), x, y);
      // A Near result counts as 1 or 0. No pixel can count for both, since blue and red are 510
      // apart, and blended edge pixels may count for neither.
      rim += Near(pixel, kBlue);
      glyph += Near(pixel, kRed);
    }
  }
  EXPECT_GT(rim, 20);
  EXPECT_GT(glyph, 20);
}

TEST_F(SdlRendererTest, FontFallsBackOrStopsTextsWithOneErrorLine) {
  prefs_test::TempDir dir;
  prefs_test::WriteFile(dir.Path() / "broken.ttf", "not a font at all");
  struct Case {
    std::string font;
    bool textDrawn;
  };
  // A font that does not exist is replaced by another and text still appears; one that exists but
  // cannot be read leaves the text out. Both cost a single error line.
  const Case cases[] = {
      {(dir.Path() / "absent.ttf").string(), true},
      {(dir.Path() / "broken.ttf").string(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font);
    // The variable stays set until both frames are drawn, because the font error is expected
    // during drawing, after the renderer has been made.
    setenv("TIDEPAW_FONT", c.font.c_str(), 1);
    auto renderer = Make();
    engine::Log::Capture capture;
    Frame(*renderer, kBlack, {}, {Text("Bag", 0, 0, 64, 64)});
    Frame(*renderer, kBlack, {}, {Text("Bag", 0, 0, 64, 64)});
    // Cleared before the assertions, since a failing ASSERT leaves the test at once and later
    // tests would inherit the font.
    unsetenv("TIDEPAW_FONT");
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find(c.font), std::string::npos) << capture.Errors()[0];
    EXPECT_EQ(Ink(renderer->Surface(), kBlack).count > 0, c.textDrawn);
  }
}

TEST_F(SdlRendererTest, ScreenshotIsAPngOfTheLastFrame) {
  prefs_test::TempDir dir;
  // Width and height differ, so a screenshot that swapped them would be noticed.
  auto renderer = Make(kSprites, 48, 80);
  Frame(*renderer, kBlue, {Box(10, 10, 20, 20, Of(kRed))});
  const std::filesystem::path file = dir.Path() / "shot.png";
  ASSERT_TRUE(renderer->SaveScreenshot(file));
  SDL_Surface* read = IMG_Load(file.string().c_str());
  ASSERT_NE(read, nullptr) << IMG_GetError();
  EXPECT_EQ(read->w, 48);
  EXPECT_EQ(read->h, 80);
  // The box covers 0 to 20 on both axes, so (5, 5) lies in it and (40, 70) is background. An image
  // saved upside down would fail here.
  EXPECT_TRUE(Near(ReadPixel(read, 5, 5), kRed));
  EXPECT_TRUE(Near(ReadPixel(read, 40, 70), kBlue));
  SDL_FreeSurface(read);
}

TEST_F(SdlRendererTest, WindowRendererScreenshotShowsTheFrameAlreadyPresented) {
  SDL_Window* window = SDL_CreateWindow("shot", 0, 0, 40, 30, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    // The inner block ends the renderer's life before the window it draws into is destroyed.
    auto renderer = SdlRenderer::ForWindow(window, kSprites);
    ASSERT_NE(renderer, nullptr);
    Frame(*renderer, kBlue, {Box(10, 10, 20, 20, Of(kRed))}, {Text("Bag", 0, 0, 40, 30)});
    EXPECT_EQ(renderer->Surface(), nullptr);
    prefs_test::TempDir dir;
    // EndFrame has already run, and SDL does not promise that the back buffer survives presenting,
    // so the renderer must be able to supply the frame after that.
    ASSERT_TRUE(renderer->SaveScreenshot(dir.Path() / "shot.png"));
    SDL_Surface* read = IMG_Load((dir.Path() / "shot.png").string().c_str());
    ASSERT_NE(read, nullptr) << IMG_GetError();
    EXPECT_EQ(read->w, 40);
    EXPECT_EQ(read->h, 30);
    // Both points lie near corners, clear of the centred text.
    EXPECT_TRUE(Near(ReadPixel(read, 2, 2), kRed));
    EXPECT_TRUE(Near(ReadPixel(read, 37, 27), kBlue));
    SDL_FreeSurface(read);
  }
  SDL_DestroyWindow(window);
}

// A window's frame is never held up by a rasteriser: a sprite already shown at one size and drawn
// at another is drawn at the size it has, and the new size is made after the frame, one a frame.
// The first showing of a sprite, and every offscreen frame, is drawn exactly.
TEST_F(SdlRendererTest, AWindowRasterisesANewSizeOfAShownSpriteAfterTheFrame) {
  SDL_Window* window = SDL_CreateWindow("sizes", 0, 0, 200, 200, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    auto renderer = SdlRenderer::ForWindow(window, kSprites);
    ASSERT_NE(renderer, nullptr);
    Frame(*renderer, kBlue, {Box(50, 50, 24, 24, Of(kWhite), "apple")});
    EXPECT_EQ(renderer->GetStats().rasterisations, 1);

    renderer->BeginFrame(Of(kBlue));
    renderer->DrawSprite(Box(50, 50, 90, 90, Of(kWhite), "apple"));
    renderer->DrawSprite(Box(150, 150, 60, 60, Of(kWhite), "apple"));
    renderer->DrawSprite(Box(150, 50, 24, 24, Of(kWhite), "wood"));
    EXPECT_EQ(renderer->GetStats().rasterisations, 2) << "only the first showing of wood, inside the frame";
    renderer->EndFrame();
    EXPECT_EQ(renderer->GetStats().rasterisations, 3) << "one waiting size after the frame";
    Frame(*renderer, kBlue,
          {Box(50, 50, 90, 90, Of(kWhite), "apple"), Box(150, 150, 60, 60, Of(kWhite), "apple")});
    EXPECT_EQ(renderer->GetStats().rasterisations, 4);
    Frame(*renderer, kBlue,
          {Box(50, 50, 90, 90, Of(kWhite), "apple"), Box(150, 150, 60, 60, Of(kWhite), "apple")});
    EXPECT_EQ(renderer->GetStats().rasterisations, 4) << "both sizes made, nothing waits";
  }
  SDL_DestroyWindow(window);

  auto offscreen = Make(kSprites, 200, 200);
  Frame(*offscreen, kBlue, {Box(50, 50, 24, 24, Of(kWhite), "apple")});
  Frame(*offscreen, kBlue, {Box(50, 50, 90, 90, Of(kWhite), "apple")});
  EXPECT_EQ(offscreen->GetStats().rasterisations, 2);
}

TEST_F(SdlRendererTest, ScreenshotIntoMissingFolderFailsWithOneErrorLine) {
  prefs_test::TempDir dir;
  auto renderer = Make();
  Frame(*renderer, kBlue, {});
  // The folder "absent" is never created, so the file cannot be opened for writing.
  const std::filesystem::path file = dir.Path() / "absent" / "shot.png";
  engine::Log::Capture capture;
  EXPECT_FALSE(renderer->SaveScreenshot(file));
  ASSERT_EQ(capture.Errors().size(), 1u);
  EXPECT_NE(capture.Errors()[0].find(file.string()), std::string::npos) << capture.Errors()[0];
}

TEST_F(SdlRendererTest, ResizedRendererDrawsAtTheNewSize) {
  auto renderer = Make();
  Frame(*renderer, kBlue, {Box(32, 32, 48, 48, Of(kWhite), "apple")}, {Text("Bag", 0, 0, 64, 20)});
  renderer->Resize(120, 40);
  EXPECT_EQ(renderer->Width(), 120);
  EXPECT_EQ(renderer->Height(), 40);
  // Textures of the old picture cannot be drawn into the new one; they must be made again.
  Frame(*renderer, kBlue, {Box(100, 20, 32, 32, Of(kWhite), "apple")}, {Text("Bag", 0, 0, 60, 40)});
  // The apple's box spans x 84 to 116, outside the old width of 64, and the text's box ends at 60.
  // Ink at 100 or beyond therefore proves the sprite was drawn, and ink left of 60 proves the text
  // was.
  const InkBounds ink = Ink(renderer->Surface(), kBlue);
  EXPECT_GT(ink.count, 32 * 32 / 4);
  EXPECT_GE(ink.maxX, 100);
  EXPECT_LT(ink.minX, 60);
}

}  // namespace
