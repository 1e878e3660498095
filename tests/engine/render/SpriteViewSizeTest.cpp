#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteView.h"
#include "tests/HeadlessScene.h"

namespace {

namespace fs = std::filesystem;

// A content folder with two sprites and a scene of sprite views, some sized, some not.
class SizedSprites : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tidepaw-sprites-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_ / "sprites");
    std::ofstream(dir_ / "sprites" / "wide.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="128" viewBox="0 0 256 128"></svg>)";
    std::ofstream(dir_ / "sprites" / "tall.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="192"></svg>)";
    std::ofstream(dir_ / "scene.json") << R"({"objects": [
      {"name": "Own", "components": [{"type": "SpriteView", "sprite": "wide"}]},
      {"name": "Tall", "components": [{"type": "SpriteView", "sprite": "tall", "unitsPerWorldUnit": 64}]},
      {"name": "Sized", "components": [{"type": "SpriteView", "sprite": "wide", "size": [3, 3]}]}]})";
    engine::RegisterRenderTypes(registry_);
    content_ = engine::Content::Load(dir_, registry_, errors_);
    ASSERT_TRUE(content_->BuildScene(scene_, errors_)) << (errors_.empty() ? "" : errors_[0].ToString());
  }
  void TearDown() override { fs::remove_all(dir_); }

  engine::Vec2 Drawn(const char* name) {
    return scene_.FindByName(name)->Get<engine::SpriteView>()->DrawnSize();
  }

  fs::path dir_;
  engine::TypeRegistry registry_;
  engine::LoadErrors errors_;
  std::unique_ptr<engine::Content> content_;
  tidepaw_test::HeadlessScene scene_;
};

TEST_F(SizedSprites, AnUnsizedViewDrawsTheSpriteAtItsOwnShape) {
  // The sprite is 256 by 128 and comes out 2 by 1, so a view that names no scale uses 128 sprite
  // units per world unit.
  EXPECT_EQ(Drawn("Own"), (engine::Vec2{2.0f, 1.0f}));
  EXPECT_EQ(Drawn("Tall"), (engine::Vec2{1.0f, 3.0f}));
}

TEST_F(SizedSprites, AGivenSizeWinsOverTheSpritesOwn) {
  EXPECT_EQ(Drawn("Sized"), (engine::Vec2{3.0f, 3.0f}));
}

TEST_F(SizedSprites, ASpriteSwappedInCodeBringsItsOwnShape) {
  auto* view = scene_.FindByName("Own")->Get<engine::SpriteView>();
  view->SetSprite(scene_.FindByName("Tall")->Get<engine::SpriteView>()->sprite);
  // The view keeps its own scale and takes only the new sprite's shape: 64 / 128 = 0.5 and 192 /
  // 128 = 1.5.
  EXPECT_EQ(view->DrawnSize(), (engine::Vec2{0.5f, 1.5f}));
}

}  // namespace
