#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/GameTypes.h"
#include "game/settings/InterfaceSettings.h"
#include "game/settings/InterfaceSettingsPanel.h"
#include "tests/HeadlessScene.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace settings_test {
namespace {

// The settings keeper; a bin pinned to the canvas's bottom right corner and a row of two cells
// and a "+" that mirror for a left-handed player; the settings window's size text; a typed text.
constexpr const char* kInterfaceScene = R"({
 "objects": [
  {"name": "Systems", "components": [{"type": "InterfaceSettings"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}],
   "children": [
    {"name": "Bin", "components": [{"type": "UiRect", "anchorMin": [1, 0], "anchorMax": [1, 0],
                                    "pivot": [1, 0], "offset": [-10, 12], "size": [80, 80]},
                                   {"type": "LeftHandMirror"}]},
    {"name": "Row", "components": [{"type": "UiRect"}, {"type": "HorizontalLayout"}],
     "children": [{"name": "A", "components": [{"type": "UiRect"}]},
                  {"name": "B", "components": [{"type": "UiRect"}]},
                  {"name": "Plus", "components": [{"type": "UiRect"}, {"type": "LeftHandMirror"}]}]},
    {"name": "Window", "components": [{"type": "UiRect"},
       {"type": "InterfaceSettingsPanel", "uiScaleText": "Canvas/Window/Size:UiText"}],
     "children": [{"name": "Size", "components": [{"type": "UiRect"}, {"type": "UiText"}]}]},
    {"name": "Typed", "components": [{"type": "UiRect"}, {"type": "UiText"},
       {"type": "TextAnimation", "text": "Welcome to the islands"}]}]}
 ]})";

class Interface {
 public:
  engine::MemoryPrefsStore store;

  Interface() {
    game::RegisterTypes(registry_);
    prefs_test::WriteFile(dir_.Path() / "scene.json", kInterfaceScene);
    content_ = engine::Content::Load(dir_.Path(), registry_, errors_);
  }

  // Starts the game on the store, as a launch or a relaunch would, and runs its first frame.
  void Launch() {
    scene_.reset();
    scene_ = std::make_unique<tidepaw_test::HeadlessScene>(store);
    if (!content_ || !content_->BuildScene(*scene_, errors_) || !errors_.empty()) {
      std::string listing;
      for (const auto& error : errors_) listing += "\n  " + error.ToString();
      throw std::runtime_error("the fixture scene does not load:" + listing);
    }
    scene_->Tick(1.0f / 60.0f);
  }

  game::InterfaceSettings& Settings() { return *game::InterfaceSettings::Instance; }
  float Scale() { return scene_->GetPlatform().interfaceScale; }
  engine::UiRect& Rect(const std::string& path) { return *scene_->FindByPath(path)->Get<engine::UiRect>(); }
  std::string Text(const std::string& path) {
    return scene_->FindByPath(path)->Get<engine::UiText>()->Text();
  }
  game::InterfaceSettingsPanel& Panel() {
    return *scene_->FindByPath("Canvas/Window")->Get<game::InterfaceSettingsPanel>();
  }
  std::string RowOrder() {
    const engine::SceneObject& row = *scene_->FindByPath("Canvas/Row");
    std::string names;
    for (std::size_t i = 0; i < row.ChildCount(); ++i)
      names += (names.empty() ? "" : " ") + row.Child(i).Name();
    return names;
  }

 private:
  prefs_test::TempDir dir_;
  engine::TypeRegistry registry_;
  engine::LoadErrors errors_;
  std::unique_ptr<engine::Content> content_;
  std::unique_ptr<tidepaw_test::HeadlessScene> scene_;
};

TEST(InterfaceSettings, StoredValuesAreReadWithinTheirChoicesAndABadOneIsOneErrorLineAndTheDefault) {
  using Stored = std::variant<std::monostate, int, std::string>;
  struct Case {
    const char* name;
    Stored uiScale, reducedMotion, leftHanded;
    float scale;
    bool reduced, left;
    const char* reported;  // the key the one error line names, or none
  };
  const Case cases[] = {
      {"nothing stored", {}, {}, {}, 1.0f, false, false, nullptr},
      {"all set", 125, 1, 1, 1.25f, true, true, nullptr},
      {"largest", 150, 0, 0, 1.5f, false, false, nullptr},
      {"a size not offered", 130, {}, {}, 1.0f, false, false, "uiScale"},
      {"a negative size", -150, {}, {}, 1.0f, false, false, "uiScale"},
      {"reduced motion 2", {}, 2, {}, 1.0f, false, false, "reducedMotion"},
      {"left-handed as a text", {}, {}, std::string("yes"), 1.0f, false, false, "leftHanded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Interface game;
    const auto put = [&](const char* key, const Stored& value) {
      if (const int* number = std::get_if<int>(&value)) game.store.SetInt(key, *number);
      if (const std::string* text = std::get_if<std::string>(&value)) game.store.SetText(key, *text);
    };
    put("uiScale", c.uiScale);
    put("reducedMotion", c.reducedMotion);
    put("leftHanded", c.leftHanded);
    engine::Log::Capture log;
    game.Launch();
    EXPECT_FLOAT_EQ(game.Scale(), c.scale);
    EXPECT_EQ(game::InterfaceSettings::ReducesMotion(), c.reduced);
    EXPECT_EQ(game::InterfaceSettings::IsLeftHanded(), c.left);
    if (c.reported == nullptr) {
      EXPECT_TRUE(log.Errors().empty());
    } else {
      ASSERT_EQ(log.Errors().size(), 1u);
      EXPECT_NE(log.Errors()[0].find(std::string("\"") + c.reported + "\""), std::string::npos)
          << log.Errors()[0];
    }
  }
}

TEST(InterfaceSettings, TheSizeButtonStepsThroughTheSizesStoringEachAndTheLayoutTakesItAtOnce) {
  Interface game;
  game.Launch();
  EXPECT_EQ(game.Text("Canvas/Window/Size"), "100%");
  const int expected[] = {125, 150, 100, 125};
  for (const int percent : expected) {
    game.Panel().NextUiScale();
    EXPECT_EQ(game.store.GetInt("uiScale"), percent);
    EXPECT_FLOAT_EQ(game.Scale(), percent / 100.0f);
    EXPECT_EQ(game.Text("Canvas/Window/Size"), std::to_string(percent) + "%");
  }
  game.Launch();
  EXPECT_FLOAT_EQ(game.Scale(), 1.25f);
  EXPECT_EQ(game.Text("Canvas/Window/Size"), "125%");
}

TEST(InterfaceSettings, LeftHandedMirrorsAPinnedElementAndPutsARowsPlusFirstAndBackAgainExactly) {
  Interface game;
  game.Launch();
  EXPECT_EQ(game.RowOrder(), "A B Plus");

  game.Panel().LeftHandedOn();
  engine::UiRect& bin = game.Rect("Canvas/Bin");
  EXPECT_EQ(game.store.GetInt("leftHanded"), 1);
  EXPECT_FLOAT_EQ(bin.anchorMin.x, 0.0f);
  EXPECT_FLOAT_EQ(bin.anchorMax.x, 0.0f);
  EXPECT_FLOAT_EQ(bin.pivot.x, 0.0f);
  EXPECT_FLOAT_EQ(bin.offset.x, 10.0f);
  EXPECT_FLOAT_EQ(bin.offset.y, 12.0f);
  EXPECT_EQ(game.RowOrder(), "Plus A B");
  // Asking again changes nothing: a second mirror would put it back on the right.
  game.Panel().LeftHandedOn();
  EXPECT_FLOAT_EQ(bin.anchorMin.x, 0.0f);

  game.Panel().LeftHandedOff();
  EXPECT_EQ(game.store.GetInt("leftHanded"), 0);
  EXPECT_FLOAT_EQ(bin.anchorMin.x, 1.0f);
  EXPECT_FLOAT_EQ(bin.pivot.x, 1.0f);
  EXPECT_FLOAT_EQ(bin.offset.x, -10.0f);
  EXPECT_EQ(game.RowOrder(), "A B Plus");

  game.Panel().LeftHandedOn();
  game.Launch();
  EXPECT_FLOAT_EQ(game.Rect("Canvas/Bin").anchorMin.x, 0.0f);
  EXPECT_EQ(game.RowOrder(), "Plus A B");
}

TEST(InterfaceSettings, WithReducedMotionATextShowsWholeAtOnceAndItIsKeptForTheNextLaunch) {
  Interface game;
  game.Launch();
  EXPECT_EQ(game.Text("Canvas/Typed"), "W");
  game.Panel().ReducedMotionOn();
  EXPECT_EQ(game.store.GetInt("reducedMotion"), 1);
  game.Launch();
  EXPECT_EQ(game.Text("Canvas/Typed"), "Welcome to the islands");
}

}  // namespace
}  // namespace settings_test
