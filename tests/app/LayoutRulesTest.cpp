#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/LayoutRules.h"
#include "engine/core/ActionList.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/tutorial/TuttorialStepTrigger.h"
#include "tests/HeadlessScene.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

// A 540 x 960 screen with a camera-bound canvas 960 units tall, so a canvas unit is a pixel and
// the minimum text size is the reference 20 px.
class LayoutRules : public ::testing::Test {
 protected:
  LayoutRules() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    scene.GetPlatform().display = {540, 960, 1.0f};
    ui = &engine::UiSystem::Install(scene);
    scene.CreateObject("Camera").Add<engine::Camera>().size = 5.0f;
    canvas = &scene.CreateObject("Canvas");
    canvas->Add<engine::UiRect>();
    canvas->Add<engine::Canvas>();
    texts = engine::SdlRenderer::Offscreen(540, 960, std::filesystem::path(TIDEPAW_CONTENT_DIR) / "sprites");
  }

  // A picture of `size` whose centre sits `offset` from its parent's centre; a button when told.
  SceneObject& Element(const std::string& name, SceneObject& parent, Vec2 size, Vec2 offset, bool button) {
    SceneObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.Add<engine::UiRect>();
    rect.size = size;
    rect.offset = offset;
    object.Add<engine::UiImage>().raycastTarget = button;
    if (button) object.Add<engine::UiButton>();
    return object;
  }

  engine::UiText& Text(const std::string& name, Vec2 box, float size, const std::string& shown) {
    SceneObject& object = scene.CreateObject(name, canvas);
    object.Add<engine::UiRect>().size = box;
    auto& text = object.Add<engine::UiText>();
    text.size = size;
    text.text = shown;
    return text;
  }

  // A tutorial step's object and its paw, whose tip (its lower edge's middle) stands at `tip`.
  game::TuttorialStepTrigger& StepWithPaw(int index, Vec2 tip) {
    SceneObject& step = scene.CreateObject("Step", canvas);
    step.Add<engine::UiRect>();
    auto& trigger = step.Add<game::TuttorialStepTrigger>();
    trigger.index = index;
    SceneObject& paw = scene.CreateObject("TutorialPointer", &step);
    auto& rect = paw.Add<engine::UiRect>();
    rect.size = {64.0f, 64.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.offset = tip;
    paw.Add<engine::UiImage>().raycastTarget = false;
    return trigger;
  }

  // What the check says, one "path: what" line a fault.
  std::vector<std::string> Faults() {
    ui->LayOut();
    std::vector<std::string> lines;
    for (const app::LayoutFault& fault : app::CheckScreen(scene, *texts))
      lines.push_back(fault.path + ": " + fault.what);
    return lines;
  }

  tidepaw_test::HeadlessScene scene;
  engine::UiSystem* ui = nullptr;
  SceneObject* canvas = nullptr;
  std::unique_ptr<engine::SdlRenderer> texts;
};

TEST_F(LayoutRules, AScreenWhereEverythingFitsHasNoFault) {
  Element("Play", *canvas, {120.0f, 60.0f}, {0.0f, 0.0f}, true);
  Element("Settings", *canvas, {60.0f, 60.0f}, {200.0f, 400.0f}, true);
  Text("Title", {300.0f, 40.0f}, 24.0f, "Tidepaw");
  // A window's dimmed backdrop over the whole screen keeps the button under it out of reach on
  // purpose; that is no fault.
  Element("Dim", *canvas, {540.0f, 960.0f}, {0.0f, 0.0f}, false).Get<engine::UiImage>()->raycastTarget = true;
  Element("Close", *canvas, {60.0f, 60.0f}, {0.0f, -200.0f}, true);
  EXPECT_EQ(Faults(), std::vector<std::string>{});
}

TEST_F(LayoutRules, AButtonCutByTheScreensEdgeIsNamed) {
  Element("Bin", *canvas, {100.0f, 100.0f}, {250.0f, 0.0f}, true);
  // Wholly out of sight is a banner parked there, waiting to slide in.
  Element("Banner", *canvas, {100.0f, 100.0f}, {600.0f, 0.0f}, true);
  EXPECT_EQ(Faults(),
            std::vector<std::string>{"Canvas/Bin: leaves the screen: it lies at 470,430 to 570,530"});
}

TEST_F(LayoutRules, AButtonUnderAnotherIsNamedWithWhatCoversIt) {
  Element("Plus", *canvas, {60.0f, 60.0f}, {0.0f, 0.0f}, true);
  Element("Gift", *canvas, {80.0f, 80.0f}, {30.0f, 0.0f}, true);
  EXPECT_EQ(Faults(), std::vector<std::string>{"Canvas/Plus: is covered by Canvas/Gift"});
}

TEST_F(LayoutRules, AListDroppedDownOverAWindowsCellsCoversThemOnPurpose) {
  SceneObject& window = Element("Window", *canvas, {400.0f, 400.0f}, {0.0f, 0.0f}, false);
  Element("Cell", window, {60.0f, 60.0f}, {0.0f, 0.0f}, true);
  SceneObject& list = Element("List", window, {300.0f, 200.0f}, {0.0f, 0.0f}, false);
  Element("Row", list, {300.0f, 60.0f}, {0.0f, 0.0f}, true);
  EXPECT_EQ(Faults(), std::vector<std::string>{});
  // A row of the list alone, laid over the cell, is a fault again: nothing holds it over the cell.
  list.Get<engine::UiRect>()->size = {300.0f, 30.0f};
  EXPECT_EQ(Faults(), std::vector<std::string>{"Canvas/Window/Cell: is covered by Canvas/Window/List/Row"});
}

TEST_F(LayoutRules, ASignInTheWorldIsJudgedOnlyForWhatTheInterfaceLaysOverIt) {
  const auto sign = [this](const std::string& name, float x) -> SceneObject& {
    SceneObject& object = scene.CreateObject(name);
    object.SetLocalPosition({x, 0.0f, 0.0f});
    auto& own = object.Add<engine::Canvas>();
    own.worldSpace = true;
    own.underInterface = true;
    own.worldScale = 5.0f / 480.0f;
    object.Add<engine::UiRect>().size = {80.0f, 80.0f};
    object.Add<engine::UiImage>();
    object.Add<engine::UiButton>();
    return object;
  };
  // The camera scrolls over the world: a sign the edge cuts is no fault, one under the board is.
  sign("EdgeSign", 2.8f);
  sign("BoardSign", 0.0f);
  Element("Board", *canvas, {200.0f, 200.0f}, {0.0f, 0.0f}, true);
  EXPECT_EQ(Faults(), std::vector<std::string>{"BoardSign: is covered by Canvas/Board"});
}

TEST_F(LayoutRules, ATextTooBigForItsBoxOrTooSmallToReadIsNamed) {
  Text("Tall", {300.0f, 20.0f}, 40.0f, "Hi");
  Text("Tiny", {300.0f, 40.0f}, 14.0f, "small print");
  EXPECT_EQ(Faults(), (std::vector<std::string>{
                          "Canvas/Tall: overflows its box: \"Hi\" takes " +
                              std::to_string(texts->TextWidth("Hi", 40.0f)) + "x40 px in 300x20",
                          "Canvas/Tiny: is drawn at 14 px, under the least of 20 px: \"small print\""}));
}

TEST_F(LayoutRules, ALongerTextThatRunsIntoAButtonBesideItIsNamed) {
  Element("Close", *canvas, {60.0f, 60.0f}, {170.0f, 0.0f}, true);
  engine::UiText& title = Text("Title", {400.0f, 40.0f}, 24.0f, "Shed");
  EXPECT_EQ(Faults(), std::vector<std::string>{});
  title.text = "Storage shed of the cat";
  EXPECT_EQ(Faults(),
            std::vector<std::string>{"Canvas/Title: runs into Canvas/Close: \"Storage shed of the cat\""});
}

TEST_F(LayoutRules, APawMustPointAtWhatItsStepAsksFor) {
  SceneObject& shed = Element("Shed", *canvas, {100.0f, 100.0f}, {-150.0f, 0.0f}, true);
  Element("House", *canvas, {100.0f, 100.0f}, {150.0f, 0.0f}, true);
  game::TuttorialStepTrigger& step = StepWithPaw(8, {150.0f, -20.0f});
  // The shed's tap passes the step, as the scene binds it.
  shed.Get<engine::UiButton>()->onClick.Add([] {}, {engine::Handle<engine::Component>(&step), "StepPass"});
  EXPECT_EQ(Faults(),
            std::vector<std::string>{
                "Canvas/Step/TutorialPointer: points at Canvas/House, not at what step 8 asks for"});

  step.Object().Child(0).Get<engine::UiRect>()->offset = {-150.0f, -20.0f};
  EXPECT_EQ(Faults(), std::vector<std::string>{});
}

}  // namespace
