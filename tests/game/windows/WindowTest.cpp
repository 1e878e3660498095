#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiButton.h"
#include "game/GameTypes.h"
#include "game/bag/Inventory.h"
#include "game/character/AIMover.h"
#include "game/items/ItemData.h"
#include "game/widgets/DeleteButton.h"
#include "game/widgets/InventoryItemUI.h"
#include "game/windows/UIWindowBehaviour.h"
#include "tests/HeadlessScene.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

// Under the main canvas: two openers of windows ("Panel" with a close button, "Bare" with no
// window behaviour of its own), one opener with nothing to open, the trash button and the bag
// (three slots of at most 5 wood) with both feedback adapters, and an element last of all, so
// that a window that puts the bag on top has something to pass.
constexpr const char* kScene = R"({
 "assets": [{"type": "ItemData", "id": "wood", "Name": "Wood", "maxStack": 5}],
 "templates": [
  {"name": "Panel", "components": [{"type": "UiRect"}, {"type": "UIWindowBehaviour"}],
   "children": [{"name": "Close", "components": [{"type": "UiRect"},
     {"type": "UiButton", "onClick": [{"target": "Panel:UIWindowBehaviour", "operation": "CloseWindow"}]}]}]},
  {"name": "Bare", "components": [{"type": "UiRect"}]},
  {"name": "Slot", "components": [{"type": "UiRect"},
     {"type": "AnimationPlayer", "states": [{"name": "Bounce", "scale": [{"t": 0, "value": [1, 1]},
                                                                        {"t": 0.2, "value": [1, 1]}]}]},
     {"type": "InventoryItemUI", "animator": "Slot"}]}],
 "objects": [
  {"name": "Audio", "components": [{"type": "Sound", "sounds": ["Audio/Fx"]}],
   "children": [{"name": "Fx", "components": [{"type": "AudioChannel"}]}]},
  {"name": "Ground", "components": [{"type": "BoxCollider2D", "size": [4, 4], "walkable": true}]},
  {"name": "Nav", "components": [{"type": "NavSurface"}]},
  {"name": "Cat", "components": [{"type": "NavAgent"}, {"type": "AIMover", "agent": "Cat:NavAgent"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "UiRect"}, {"type": "MainCanvas"}],
   "children": [
    {"name": "Opener", "components": [{"type": "UIWindowBehaviour", "windowTemplate": "Panel",
                                       "windowOpenSound": "window_open"}]},
    {"name": "BareOpener", "components": [{"type": "UIWindowBehaviour", "windowTemplate": "Bare",
                                           "windowOpenSound": "window_open"}]},
    {"name": "EmptyOpener", "components": [{"type": "UIWindowBehaviour"}]},
    {"name": "Trash", "components": [{"type": "UiRect"}, {"type": "DeleteButton"},
       {"type": "AnimationPlayer", "states": [{"name": "Bounce", "scale": [{"t": 0, "value": [1, 1]},
                                                                          {"t": 0.2, "value": [1, 1]}]}]}]},
    {"name": "Bag", "components": [{"type": "UiRect"},
       {"type": "Inventory", "isSaved": false, "slots": 3, "itemUITemplate": "Slot", "panel": "Canvas/Bag/Panel"},
       {"type": "InventoryChangeItemsChecker", "inventory": "Canvas/Bag:Inventory"},
       {"type": "InventoryFullEvent", "container": "Canvas/Bag:Inventory",
        "onInventoryFull": [{"target": "Canvas/Trash:AnimationPlayer", "operation": "Play", "argument": "Bounce"}]}],
     "children": [{"name": "Panel", "components": [{"type": "UiRect"}]}]},
    {"name": "Top", "components": [{"type": "UiRect"}]}]}
 ]})";

class Windows : public ::testing::Test {
 protected:
  Windows() {
    game::RegisterTypes(registry_);
    prefs_test::WriteFile(dir_.Path() / "scene.json", kScene);
    std::filesystem::create_directories(dir_.Path() / "sounds");
    prefs_test::WriteFile(dir_.Path() / "sounds" / "window_open.wav", "");
    content_ = engine::Content::Load(dir_.Path(), registry_, errors_);
    scene_ = std::make_unique<tidepaw_test::HeadlessScene>();
    if (!content_ || !content_->BuildScene(*scene_, errors_) || !errors_.empty()) {
      std::string listing;
      for (const auto& error : errors_) listing += "\n  " + error.ToString();
      throw std::runtime_error("the fixture scene does not load:" + listing);
    }
    wood_ = content_->AssetsOf<game::ItemData>().front();
    Frames(1);
  }

  engine::Scene& Scene() { return *scene_; }
  void EndScene() { scene_.reset(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene_->Tick(1.0f / 60.0f);
  }
  engine::SceneObject* At(const std::string& path) { return scene_->FindByPath(path); }
  game::UIWindowBehaviour& Opener(const std::string& name) {
    return *At("Canvas/" + name)->Get<game::UIWindowBehaviour>();
  }
  int OpenSounds() {
    int count = 0;
    for (const auto& play : scene_->GetPlatform().NullAudio().Plays()) count += play.clip == "window_open";
    return count;
  }
  // The names of the canvas's children, in drawing order.
  std::vector<std::string> CanvasOrder() {
    std::vector<std::string> names;
    engine::SceneObject* canvas = At("Canvas");
    for (std::size_t i = 0; i < canvas->ChildCount(); ++i) names.push_back(canvas->Child(i).Name());
    return names;
  }
  bool CatMayMove() { return game::AIMover::Instance->isCanMove; }
  game::Inventory& Bag() { return *game::Inventory::Instance; }
  int Bounces(const std::string& path) {
    return At(path)->Get<engine::AnimationPlayer>()->PlayCount("Bounce");
  }
  std::vector<int> SlotBounces() {
    std::vector<int> counts;
    for (const auto& view : Bag().GetUIItems())
      counts.push_back(view->Object().Get<engine::AnimationPlayer>()->PlayCount("Bounce"));
    return counts;
  }
  const game::ItemData* Wood() const { return wood_; }

 private:
  prefs_test::TempDir dir_;
  engine::TypeRegistry registry_;
  engine::LoadErrors errors_;
  std::unique_ptr<engine::Content> content_;
  std::unique_ptr<tidepaw_test::HeadlessScene> scene_;
  const game::ItemData* wood_ = nullptr;
};

TEST_F(Windows, OpeningCopiesTheWindowUnderTheCanvasWithItsSoundAndKeepsTheBagAndTrashAboveIt) {
  ASSERT_FALSE(game::UIWindowBehaviour::IsWindowOpen);
  ASSERT_TRUE(CatMayMove());
  Opener("Opener").OpenWindow();

  EXPECT_TRUE(game::UIWindowBehaviour::IsWindowOpen);
  EXPECT_FALSE(CatMayMove());
  EXPECT_EQ(OpenSounds(), 1);
  const std::vector<std::string> order = CanvasOrder();
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(order.end() - 3, order.end()),
            (std::vector<std::string>{"Panel(Clone)", "Trash", "Bag"}));
}

TEST_F(Windows, ASecondWindowDoesNotOpenOverTheFirstNorSounds) {
  Opener("Opener").OpenWindow();
  Opener("BareOpener").OpenWindow();
  Opener("Opener").OpenWindow();
  EXPECT_EQ(At("Canvas/Bare(Clone)"), nullptr);
  int panels = 0;
  for (const std::string& name : CanvasOrder()) panels += name == "Panel(Clone)";
  EXPECT_EQ(panels, 1);
  EXPECT_EQ(OpenSounds(), 1);
}

TEST_F(Windows, TheCloseButtonDestroysTheCopyAndGivesTheWorldBackSoAnotherCanOpen) {
  Opener("Opener").OpenWindow();
  At("Canvas/Panel(Clone)/Close")->Get<engine::UiButton>()->Click();
  EXPECT_EQ(At("Canvas/Panel(Clone)"), nullptr);
  EXPECT_FALSE(game::UIWindowBehaviour::IsWindowOpen);
  EXPECT_TRUE(CatMayMove());

  Opener("BareOpener").OpenWindow();
  EXPECT_NE(At("Canvas/Bare(Clone)"), nullptr);
  EXPECT_EQ(OpenSounds(), 2);
}

TEST_F(Windows, AWindowDestroyedByAnythingElseLeavesNoFlagBehind) {
  struct Case {
    const char* opener;
    const char* copy;
  };
  for (const Case& c : {Case{"Opener", "Canvas/Panel(Clone)"}, Case{"BareOpener", "Canvas/Bare(Clone)"}}) {
    SCOPED_TRACE(c.opener);
    Opener(c.opener).OpenWindow();
    ASSERT_NE(At(c.copy), nullptr);
    Scene().Destroy(*At(c.copy));
    EXPECT_FALSE(game::UIWindowBehaviour::IsWindowOpen);
    EXPECT_TRUE(CatMayMove());
    Frames(1);
  }
  Opener("Opener").OpenWindow();
  EXPECT_NE(At("Canvas/Panel(Clone)"), nullptr);
}

TEST_F(Windows, EndingTheSceneWithAWindowOpenLeavesTheFlagClear) {
  Opener("Opener").OpenWindow();
  ASSERT_TRUE(game::UIWindowBehaviour::IsWindowOpen);
  EndScene();
  EXPECT_FALSE(game::UIWindowBehaviour::IsWindowOpen);
}

TEST_F(Windows, OpeningAWindowEndsDeleteMode) {
  game::DeleteButton::Instance->DeleteModeSwitch();
  ASSERT_TRUE(game::DeleteButton::Instance->isDeleteModeActive);
  Opener("Opener").OpenWindow();
  EXPECT_FALSE(game::DeleteButton::Instance->isDeleteModeActive);
}

TEST_F(Windows, WhatCannotOpenOrCloseSaysSoAndChangesNothing) {
  engine::Log::Capture log;
  Opener("EmptyOpener").OpenWindow();
  Opener("Opener").CloseWindow();
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_NE(log.Errors()[0].find("Canvas/EmptyOpener"), std::string::npos) << log.Errors()[0];
  EXPECT_NE(log.Errors()[1].find("Canvas/Opener"), std::string::npos) << log.Errors()[1];
  EXPECT_FALSE(game::UIWindowBehaviour::IsWindowOpen);
  EXPECT_TRUE(CatMayMove());
  EXPECT_NE(At("Canvas/Opener"), nullptr);
}

TEST_F(Windows, NewItemsBounceEachSlotThatReceivedThemOnceTheBagHasRedrawn) {
  Heard<int> newItem(Bag().OnNewItem);
  Bag().ItemAdd(Wood(), 7);
  EXPECT_EQ(SlotBounces(), (std::vector<int>{0, 0, 0})) << "not before the redraw";
  Frames(1);
  std::vector<int> expected(3, 0);
  for (int slot : newItem.Values()) ++expected[static_cast<std::size_t>(slot)];
  EXPECT_EQ(expected, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(SlotBounces(), expected);

  Bag().ItemTake(Wood(), 6);
  Frames(2);
  EXPECT_EQ(SlotBounces(), expected) << "taking bounces nothing";
}

TEST_F(Windows, EveryRefusalOfTheFullBagBouncesTheTrashButtonOnce) {
  Heard<> full(Bag().OnInventoryFull);
  ASSERT_TRUE(Bag().IsCanItemAdd(Wood(), 15));
  EXPECT_EQ(Bounces("Canvas/Trash"), 0);
  Bag().ItemAdd(Wood(), 15);
  EXPECT_FALSE(Bag().IsCanItemAdd(Wood(), 1));
  EXPECT_FALSE(Bag().IsCanItemsAdd({game::InventoryItem{Wood(), 1}, game::InventoryItem{Wood(), 2}}));
  ASSERT_GE(full.Count(), 2u);
  EXPECT_EQ(Bounces("Canvas/Trash"), static_cast<int>(full.Count()));
}

}  // namespace
}  // namespace game_test
