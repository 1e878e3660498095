#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/items/InventoryItem.h"
#include "game/items/ItemData.h"
#include "game/widgets/CluePopUp.h"
#include "game/widgets/ItemAddPopUp.h"
#include "game/widgets/ToolPopUp.h"
#include "tests/Frame.h"
#include "tests/HeadlessScene.h"

namespace game_test {
namespace {

using engine::Handle;
using engine::SceneObject;
using engine::UiRect;
using engine::Vec2;

using tidepaw_test::kFrame;

// A pop-up as its template builds it: a world-space canvas with a picture and a text, each placed
// by its rect, so that the interface lays them out on every frame.
class PopUpScene : public ::testing::Test {
 protected:
  PopUpScene() { engine::UiSystem::Install(scene); }

  template <class PopUp>
  PopUp& Build() {
    SceneObject& root = scene.CreateObject("PopUp");
    root.Add<UiRect>().size = {200, 80};
    root.Add<engine::Canvas>().worldSpace = true;
    auto& popUp = root.Add<PopUp>();
    popUp.icon = &Part("Icon", root, {-60, 0}).template Add<engine::UiImage>();
    text = &Part("Text", root, {30, -10}).template Add<engine::UiText>();
    return popUp;
  }

  SceneObject& Part(std::string name, SceneObject& root, Vec2 offset) {
    SceneObject& part = scene.CreateObject(std::move(name), &root);
    auto& rect = part.Add<UiRect>();
    rect.size = {60, 40};
    rect.offset = offset;
    return part;
  }

  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) scene.Tick(kFrame);
  }

  // Whether the pop-up is there for just under its two seconds and gone just after.
  void ExpectGoneAfterTwoSeconds(SceneObject& popUp) {
    const Handle<SceneObject> handle(&popUp);
    scene.Tick(kFrame);
    Run(1.9f);
    EXPECT_TRUE(handle) << "gone before its time";
    Run(0.2f);
    EXPECT_FALSE(handle) << "still there after two seconds";
  }

  tidepaw_test::HeadlessScene scene;
  engine::UiText* text = nullptr;
};

struct ClueCase {
  const char* name;
  std::string sprite;
  bool pictureShown;
  Vec2 textAt;
};

void PrintTo(const ClueCase& clue, std::ostream* out) { *out << clue.name; }

class CluePopUpShown : public PopUpScene, public ::testing::WithParamInterface<ClueCase> {};

TEST_P(CluePopUpShown, ShowsThePictureOrCentresTheTextAloneAndGoesAfterTwoSeconds) {
  auto& clue = Build<game::CluePopUp>();
  clue.clueText = text;
  clue.SetPopUp(engine::SpriteRef{GetParam().sprite});
  scene.Tick(kFrame);

  EXPECT_EQ(clue.icon->IsEnabled(), GetParam().pictureShown);
  if (GetParam().pictureShown) {
    EXPECT_EQ(clue.icon->sprite.id, GetParam().sprite);
  }
  const engine::Vec3 at = text->Object().LocalPosition();
  EXPECT_NEAR(at.x, GetParam().textAt.x, 1e-5f);
  EXPECT_NEAR(at.y, GetParam().textAt.y, 1e-5f);
  ExpectGoneAfterTwoSeconds(clue.Object());
}

INSTANTIATE_TEST_SUITE_P(Cases, CluePopUpShown,
                         ::testing::Values(ClueCase{"WithoutASprite", "", false, {0.0f, 0.06f}},
                                           ClueCase{"WithASprite", "axe", true, {30.0f, -10.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoticeCase {
  const char* name;
  int count;
  std::string shown;
};

void PrintTo(const NoticeCase& notice, std::ostream* out) { *out << notice.name; }

class ItemAddPopUpShown : public PopUpScene, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(ItemAddPopUpShown, ShowsTheItemAndACountOnlyForMoreThanOne) {
  game::ItemData shell;
  shell.Sprite.id = "seashell";
  auto& notice = Build<game::ItemAddPopUp>();
  notice.countText = text;
  text->SetText("stale");

  notice.SetPopUp(game::InventoryItem(&shell, GetParam().count));

  EXPECT_EQ(notice.icon->sprite.id, "seashell");
  EXPECT_EQ(text->Text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemAddPopUpShown,
                         ::testing::Values(NoticeCase{"OneShowsNoNumber", 1, ""},
                                           NoticeCase{"TwoShowsTwo", 2, "2"},
                                           NoticeCase{"TwelveShowsTwelve", 12, "12"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopUpScene, AnItemNoticeGoesAfterTwoSeconds) {
  auto& notice = Build<game::ItemAddPopUp>();
  ExpectGoneAfterTwoSeconds(notice.Object());
}

class ToolPopUpShown : public ::testing::Test {
 protected:
  ToolPopUpShown() {
    tool.icon = &indicator.Add<engine::SpriteView>();
    tool.animator = &indicator.Add<engine::AnimationPlayer>();
  }

  tidepaw_test::HeadlessScene scene;
  SceneObject& indicator = scene.CreateObject("Indicator");
  game::ToolPopUp& tool = indicator.Add<game::ToolPopUp>();
};

TEST_F(ToolPopUpShown, ATwoSecondUsePlaysTheSwingAtHalfSpeedAndAHalfSecondUseAtDouble) {
  tool.SetPopUp(engine::SpriteRef{"axe"}, 0.5f);
  EXPECT_EQ(tool.icon->sprite.id, "axe");
  EXPECT_FLOAT_EQ(tool.animator->speed, 2.0f);

  tool.SetPopUp(engine::SpriteRef{"shovel"}, 2.0f);
  EXPECT_EQ(tool.icon->sprite.id, "shovel");
  EXPECT_FLOAT_EQ(tool.animator->speed, 0.5f);
}

TEST_F(ToolPopUpShown, AUseOfNoTimeIsRefusedAndTheSpeedStays) {
  tool.SetPopUp(engine::SpriteRef{"axe"}, 0.5f);
  engine::Log::Capture log;

  tool.SetPopUp(engine::SpriteRef{"axe"}, 0.0f);

  EXPECT_FLOAT_EQ(tool.animator->speed, 2.0f);
  EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace game_test
