#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/StoreKeys.h"
#include "game/windows/MainCanvas.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Half a pixel either way is rounding, not a text out of place.
constexpr float kSlack = 0.5f;
// The renderer draws a line too wide for its box smaller until it fits, so no text ever spills
// out; one that must shrink below this share of its size to fit has, for the player, run out of
// its box: it turns too small to read beside its neighbours.
constexpr float kLeastShare = 0.75f;

// Keeps the texts of the frame being drawn, boxes and sizes in screen pixels.
class TextRecorder : public engine::Renderer {
 public:
  std::vector<engine::TextDraw> texts;
  void BeginFrame(engine::Color) override { texts.clear(); }
  void DrawSprite(const engine::SpriteDraw&) override {}
  void DrawText(const engine::TextDraw& draw) override { texts.push_back(draw); }
  void EndFrame() override {}
  bool SaveScreenshot(const std::filesystem::path&) override { return false; }
};

// Every template of the content, copied where the game shows it (a window or element under the
// main canvas, a pop-up with a canvas of its own in the middle of the view) with every text in
// its pseudo-locale form, 40% longer than the shipped one; then each text drawn in that frame is
// measured with the real font at the size it is drawn at (see kLeastShare). Templates added later
// are walked too, and so is every text on screen beside them.
TEST(PseudoLocale, NoTextOfAnyTemplateRunsOutOfItsBoxOrOffTheScreen) {
  engine::Platform platform;
  platform.display = {kWidth, kHeight, 1.0f};
  ASSERT_TRUE(
      platform.texts.Load(std::filesystem::path(TIDEPAW_CONTENT_DIR) / "locale", {"en", "ru"}).empty());
  platform.texts.Pseudolocalize();
  engine::MemoryPrefsStore store;
  // The advert consent is answered, so that its window does not open partway through, at
  // whichever template's turn the advert's delay runs out.
  store.SetInt(game::store_keys::kAdsConsent, 1);
  app::GameSession session(TIDEPAW_CONTENT_DIR, store, platform, 1);
  ASSERT_TRUE(session.Ok());
  engine::Scene& scene = session.Scene();
  for (int i = 0; i < 3; ++i) scene.Tick(1.0f / 60.0f);
  std::unique_ptr<engine::SdlRenderer> font =
      engine::SdlRenderer::Offscreen(kWidth, kHeight, std::filesystem::path(TIDEPAW_CONTENT_DIR) / "sprites");
  ASSERT_NE(font, nullptr);
  ASSERT_GT(font->TextWidth("Settings", 24.0f), 0) << "the real font is needed to measure";
  TextRecorder recorder;
  platform.SetRenderer(recorder);
  ASSERT_NE(game::MainCanvas::Instance, nullptr);
  engine::SceneObject& canvas = game::MainCanvas::Instance->Object();
  const engine::Camera* camera = engine::Camera::Main(scene);
  ASSERT_NE(camera, nullptr);

  std::set<std::string> faults;
  int measured = 0;
  for (const int locale : {0, 1}) {
    platform.texts.Select(locale);
    for (const std::string& name : session.Content().TemplateNames()) {
      const engine::Template original = session.Content().FindTemplate(name);
      engine::Log::Capture quiet;
      engine::SceneObject* copy = original.Instantiate(canvas);
      if (copy != nullptr && copy->Get<engine::Canvas>() != nullptr) {
        scene.Destroy(*copy);
        copy = original.Instantiate(scene, camera->Object().WorldPosition());
      }
      ASSERT_NE(copy, nullptr) << name;
      scene.Tick(1.0f / 60.0f);
      session.Redraw();
      for (const engine::TextDraw& text : recorder.texts) {
        ++measured;
        const std::string where =
            name + " (" + platform.texts.Locales()[locale].code + "): \"" + text.text + "\"";
        // Drawn as the renderer lays it out: broken into lines where it may wrap, each line
        // shrunk to its box if it is still too wide.
        for (const engine::TextDraw& line : font->LayOut(text))
          if (line.pixelSize < std::floor(kLeastShare * text.pixelSize))
            faults.insert(where + " is drawn at " + std::to_string(std::lround(line.pixelSize)) +
                          " px of its " + std::to_string(std::lround(text.pixelSize)) + " to fit its box, " +
                          std::to_string(std::lround(text.w)) + " px wide");
        // A text wholly outside is not seen at all: a sign on an island the camera shows only
        // once the cat walks there. One the screen's edge cuts is.
        const bool seen =
            text.x + text.w > 0.0f && text.y + text.h > 0.0f && text.x < kWidth && text.y < kHeight;
        if (seen && (text.x < -kSlack || text.y < -kSlack || text.x + text.w > kWidth + kSlack ||
                     text.y + text.h > kHeight + kSlack))
          faults.insert(where + " has its box cut by the screen's edge");
      }
      scene.Destroy(*copy);
      scene.Tick(1.0f / 60.0f);
    }
  }
  EXPECT_GT(measured, 0);
  std::string listing;
  for (const std::string& fault : faults) listing += "\n  " + fault;
  EXPECT_TRUE(faults.empty()) << faults.size() << " text(s) do not fit:" << listing;
}

}  // namespace
