#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/TextAlign.h"

namespace engine {

// A sprite to draw, in screen pixels: centred at (x, y), w by h before rotation.
struct SpriteDraw {
  std::string sprite;  // sprite id
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
  float rotation = 0.0f;  // degrees, counter-clockwise as seen
  Color color;
  float fillAmount = 1.0f;  // share shown from the left edge
  bool flipX = false;
  bool operator==(const SpriteDraw&) const = default;
};

// A line of text in screen pixels: placed inside the box, vertically centred. A line wider than
// its box is drawn smaller until it fits, so no text runs out of its box in any language.
struct TextDraw {
  std::string text;
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;  // the box, top-left corner and size
  float pixelSize = 16.0f;
  Color color;
  TextAlign align = TextAlign::Center;
  // A rim around the glyphs, outlinePixels wide; none while its colour is fully transparent.
  Color outline{0.0f, 0.0f, 0.0f, 0.0f};
  float outlinePixels = 0.0f;
  // Break a too-wide text between words into lines before shrinking it.
  bool wrap = false;
  bool operator==(const TextDraw&) const = default;
};

// Draws one frame. The SDL backend draws into the window (or a software surface for
// screenshots); the null backend draws nothing.
class Renderer {
 public:
  virtual ~Renderer() = default;
  // False for a renderer that draws nothing: the frame then builds no draw list for it.
  virtual bool Draws() const { return true; }
  virtual void BeginFrame(Color clear) = 0;
  virtual void DrawSprite(const SpriteDraw& draw) = 0;
  virtual void DrawText(const TextDraw& draw) = 0;
  virtual void EndFrame() = 0;
  // Writes the last frame drawn as a PNG; false, with an error line, when it cannot.
  virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
};

class NullRenderer final : public Renderer {
 public:
  bool Draws() const override { return false; }
  void BeginFrame(Color) override {}
  void DrawSprite(const SpriteDraw&) override {}
  void DrawText(const TextDraw&) override {}
  void EndFrame() override {}
  bool SaveScreenshot(const std::filesystem::path&) override { return false; }
};

}  // namespace engine
