#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/data/Content.h"
#include "engine/data/LoadError.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "game/GameTypes.h"
#include "game/windows/UIWindowBehaviour.h"
#include "tests/HeadlessScene.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace game_test {
namespace {

// A gear that opens "Settings" and a house button that opens "House", whose main button shows
// the mark "Pressed"; the keyboard is told the gear is the settings.
constexpr const char* kKeyboardScene = R"({
 "templates": [
  {"name": "Settings", "components": [{"type": "UiRect"}, {"type": "UIWindowBehaviour"}]},
  {"name": "House", "components": [{"type": "UiRect"},
     {"type": "UIWindowBehaviour", "mainButton": "House/Upgrade:UiButton"}],
   "children": [{"name": "Upgrade", "components": [{"type": "UiRect"},
     {"type": "UiButton", "onClick": [{"target": "Canvas/Pressed", "operation": "Show"}]}]}]}],
 "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}, {"type": "MainCanvas"}],
   "children": [
    {"name": "Gear", "components": [{"type": "UIWindowBehaviour", "windowTemplate": "Settings"}]},
    {"name": "HouseButton", "components": [{"type": "UIWindowBehaviour", "windowTemplate": "House"}]},
    {"name": "Pressed", "shown": false}]},
  {"name": "Keys", "components": [{"type": "KeyboardControl", "settingsWindow": "Canvas/Gear:UIWindowBehaviour"}]}
 ]})";

class Keyboard : public ::testing::Test {
 protected:
  Keyboard() {
    game::UIWindowBehaviour::IsWindowOpen = false;
    game::RegisterTypes(registry_);
    prefs_test::WriteFile(dir_.Path() / "scene.json", kKeyboardScene);
    content_ = engine::Content::Load(dir_.Path(), registry_, errors_);
    scene_ = std::make_unique<tidepaw_test::HeadlessScene>();
    if (!content_ || !content_->BuildScene(*scene_, errors_) || !errors_.empty()) {
      std::string listing;
      for (const auto& error : errors_) listing += "\n  " + error.ToString();
      throw std::runtime_error("the fixture scene does not load:" + listing);
    }
    Frame();
  }

  void Frame() { scene_->Tick(1.0f / 60.0f); }
  void Press(engine::Key key, bool alt = false) {
    scene_->GetPlatform().input.PushKey({key, alt});
    Frame();
  }
  // The name of the open window's template, or "none".
  std::string Open() {
    const game::UIWindowBehaviour* open = game::UIWindowBehaviour::OpenOne();
    if (open == nullptr)
      return game::UIWindowBehaviour::IsWindowOpen ? "a window without its behaviour" : "none";
    std::string name = open->Object().Name();
    return name.substr(0, name.find('('));
  }
  bool Pressed() { return scene_->FindByPath("Canvas/Pressed")->IsShown(); }
  void OpenHouse() {
    scene_->FindByPath("Canvas/HouseButton")->Get<game::UIWindowBehaviour>()->OpenWindow();
    Frame();
  }
  bool Fullscreen() { return scene_->GetPlatform().Window().IsFullscreen(); }

 private:
  prefs_test::TempDir dir_;
  engine::TypeRegistry registry_;
  engine::LoadErrors errors_;
  std::unique_ptr<engine::Content> content_;
  std::unique_ptr<tidepaw_test::HeadlessScene> scene_;
};

TEST_F(Keyboard, EscapeOpensTheSettingsAtTheTopLevelAndClosesWhateverWindowIsOpen) {
  Press(engine::Key::Escape);
  EXPECT_EQ(Open(), "Settings");
  Press(engine::Key::Escape);
  EXPECT_EQ(Open(), "none");
  EXPECT_FALSE(game::UIWindowBehaviour::IsWindowOpen);

  OpenHouse();
  EXPECT_EQ(Open(), "House");
  // Escape over another window closes it and does not open the settings in the same press.
  Press(engine::Key::Escape);
  EXPECT_EQ(Open(), "none");
}

TEST_F(Keyboard, EnterPressesTheOpenWindowsMainButtonAndNothingWithoutOne) {
  Press(engine::Key::Enter);
  EXPECT_FALSE(Pressed());
  Press(engine::Key::Escape);
  Press(engine::Key::Enter);
  EXPECT_EQ(Open(), "Settings");
  EXPECT_FALSE(Pressed());
  Press(engine::Key::Escape);

  OpenHouse();
  Press(engine::Key::Enter);
  EXPECT_TRUE(Pressed());
  EXPECT_EQ(Open(), "House");
}

TEST_F(Keyboard, F11AndAltEnterSwitchFullscreenAndAltEnterPressesNoButton) {
  Press(engine::Key::F11);
  EXPECT_TRUE(Fullscreen());
  Press(engine::Key::F11);
  EXPECT_FALSE(Fullscreen());

  OpenHouse();
  Press(engine::Key::Enter, true);
  EXPECT_TRUE(Fullscreen());
  EXPECT_FALSE(Pressed());
  Press(engine::Key::Enter, true);
  EXPECT_FALSE(Fullscreen());
}

TEST(Keys, NamesAreReadInAnyLetterCaseAndAnUnknownOneIsNone) {
  EXPECT_EQ(engine::KeyNamed("Escape"), engine::Key::Escape);
  EXPECT_EQ(engine::KeyNamed("escape"), engine::Key::Escape);
  EXPECT_EQ(engine::KeyNamed("f11"), engine::Key::F11);
  EXPECT_EQ(engine::KeyNamed("ENTER"), engine::Key::Enter);
  EXPECT_EQ(engine::KeyNamed("Esc"), std::nullopt);
  EXPECT_EQ(engine::KeyNamed(""), std::nullopt);
  for (const engine::Key key : {engine::Key::Escape, engine::Key::Enter, engine::Key::F11, engine::Key::Space,
                                engine::Key::Tab, engine::Key::Backspace})
    EXPECT_EQ(engine::KeyNamed(engine::KeyName(key)), key);
}

}  // namespace
}  // namespace game_test
