#include <gtest/gtest.h>

#include "engine/render/SpriteView.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiText.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

// Canvases named by their sprite: each holds one full-size element whose sprite is its name.
class CanvasOrder : public UiScene {
 protected:
  SceneObject& Layer(const std::string& name, int sortOrder, bool worldSpace = false) {
    SceneObject& layer = MakeCanvas(name, sortOrder, worldSpace);
    Element(name, layer, {10, 10});
    return layer;
  }
  // Asks the scene afresh on each call, so a test can change a canvas and compare again without a
  // tick.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (engine::Canvas* c : engine::CanvasesInOrder(scene)) names.push_back(c->Object().Name());
    return names;
  }
};

TEST_F(CanvasOrder, CameraBoundCanvasesComeFirstThenBySortOrderWithTiesInSceneOrder) {
  // Ties the fixture's canvas with Hud at 1; it was made first, so it must come first. PopUp has
  // the lowest number, -5, yet ends last because it is in world space.
  canvas->Get<engine::Canvas>()->sortOrder = 1;
  Layer("PopUp", -5, true);
  Layer("Dialog", 3);
  Layer("Hud", 1);
  Layer("Back", -1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Back", "Canvas", "Hud", "Dialog", "PopUp"}));
}

TEST_F(CanvasOrder, AWorldSignLiesUnderTheInterfaceAndPopUpsOverIt) {
  SceneObject& sign = Layer("Sign", 5, true);
  // The flag outranks the sort order: Sign has 5 and PopUp -5, yet Sign moves to the front.
  sign.Get<engine::Canvas>()->underInterface = true;
  Layer("PopUp", -5, true);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Sign", "Canvas", "PopUp"}));
}

TEST_F(CanvasOrder,
       AModalWindowInsideTheMainCanvasDrawsOnceAfterThePopUpsWhereItsParentPlacedItAndTakesThePress) {
  Layer("PopUp", 50, true);
  SceneObject& consent = Element("consent", *canvas, {100, 100}, {40, 0});
  consent.Add<engine::Canvas>().modal = true;
  Element("ok", consent, {20, 20});
  Element("bag", *canvas, {20, 20});
  scene.Tick(kFrame);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Canvas", "PopUp", "consent"}));
  EXPECT_EQ(renderer.SpriteIds(), (std::vector<std::string>{"bag", "PopUp", "consent", "ok"}));
  EXPECT_NEAR(consent.LocalPosition().x, 40.0f, 1e-3f)
      << "laid out inside its parent, not as a screen of its own";
  EXPECT_EQ(engine::RaycastElements(scene, Screen({0, 0})), &consent) << "over the pop-up";
}

TEST_F(CanvasOrder, ACanvasShownAgainKeepsItsSceneOrderAndAHiddenOrDestroyedOneLeaves) {
  SceneObject& first = Layer("First", 0);
  SceneObject& second = Layer("Second", 0);
  first.Hide();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Canvas", "Second"}));
  first.Show();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Canvas", "First", "Second"})) << "not in the order shown";
  // Disabling the component is enough to leave the list; the object itself is not hidden.
  second.Get<engine::Canvas>()->SetEnabled(false);
  scene.Destroy(first);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Canvas"}));
}

TEST_F(CanvasOrder, WorldSpritesDrawFirstByTheirOrderThenTheCanvasesEachElementBeforeItsLaterSiblings) {
  auto sprite = [&](const std::string& name, int order, SceneObject* parent = nullptr) -> SceneObject& {
    SceneObject& object = scene.CreateObject(name, parent);
    auto& view = object.Add<engine::SpriteView>();
    // The sprite id equals the object's name, so the recorded ids read as names.
    view.sprite.id = name;
    view.sortingOrder = order;
    return object;
  };
  SceneObject& tree = sprite("tree", 10);
  sprite("ground", -100);
  // Shares order 10 with tree and rock, so scene order settles the three.
  sprite("leaf", 10, &tree);
  sprite("rock", 10);
  SceneObject& panel = Element("panel", *canvas, {200, 200});
  Element("icon", panel, {20, 20});
  Element("label", panel, {20, 20});
  Element("close", *canvas, {20, 20});
  Layer("dialog", 2);
  // Hidden and shown again: it keeps its place among the ties.
  tree.Hide();
  tree.Show();
  scene.Tick(kFrame);
  EXPECT_EQ(renderer.SpriteIds(), (std::vector<std::string>{"ground", "tree", "leaf", "rock", "panel", "icon",
                                                            "label", "close", "dialog"}));
}

TEST_F(UiScene, WithoutACameraNothingIsDrawn) {
  Element("panel", *canvas, {20, 20});
  scene.Destroy(camera->Object());
  scene.Tick(kFrame);
  EXPECT_TRUE(renderer.sprites.empty());
}

TEST_F(UiScene, AGroupsAlphaMultipliesTheOpacityOfEverythingUnderIt) {
  SceneObject& panel = Element("panel", *canvas, {200, 200});
  panel.Add<engine::UiGroup>().alpha = 0.5f;
  SceneObject& inner = Element("inner", panel, {100, 100});
  inner.Add<engine::UiGroup>().alpha = 0.5f;
  // The element's own 0.8 is multiplied by both groups: 0.8 x 0.5 x 0.5 = 0.2. The panel's own
  // picture is dimmed by its group too, to 0.5.
  inner.Get<engine::UiImage>()->color.a = 0.8f;
  scene.Tick(kFrame);
  ASSERT_EQ(renderer.sprites.size(), 2u);
  EXPECT_FLOAT_EQ(renderer.sprites[0].color.a, 0.5f);
  EXPECT_FLOAT_EQ(renderer.sprites[1].color.a, 0.2f);
}

TEST_F(UiScene, ButtonsDrawGreyedWhenNotInteractableAndDarkerWhilePressed) {
  SceneObject& ok = Element("ok", *canvas, {100, 100});
  auto& button = ok.Add<engine::UiButton>();
  scene.Tick(kFrame);
  // Copied by value, because Send runs another frame and that empties the recorded list.
  const engine::Color normal = renderer.sprites.at(0).color;
  Send(engine::PointerPhase::Down, Screen({0, 0}));
  const engine::Color pressed = renderer.sprites.at(0).color;
  Send(engine::PointerPhase::Up, Screen({0, 0}));
  button.SetInteractable(false);
  scene.Tick(kFrame);
  const engine::Color greyed = renderer.sprites.at(0).color;
  EXPECT_LT(pressed.r, normal.r);
  EXPECT_EQ(pressed.a, normal.a);
  EXPECT_LT(greyed.r, pressed.r);
  EXPECT_LT(greyed.a, normal.a);
}

TEST_F(UiScene, AnElementShowsWhereItsBoxIsOnScreen) {
  SceneObject& tag = Element("tag", *canvas, {80, 40}, {100, -50});
  // The turn is reported apart from the box, so width and height stay 80 x 40 instead of swapping.
  // The centre is 270 + 100 = 370 across and 480 + 50 = 530 down, because screen y grows
  // downwards.
  tag.SetLocalRotation(90.0f);
  scene.Tick(kFrame);
  ASSERT_EQ(renderer.sprites.size(), 1u);
  const engine::SpriteDraw& draw = renderer.sprites[0];
  EXPECT_NEAR(draw.x, 370.0f, 1e-3f);
  EXPECT_NEAR(draw.y, 530.0f, 1e-3f);
  EXPECT_NEAR(draw.w, 80.0f, 1e-3f);
  EXPECT_NEAR(draw.h, 40.0f, 1e-3f);
  EXPECT_NEAR(draw.rotation, 90.0f, 1e-3f);
}

// A text is drawn at its own size and may shrink no further than the least size, in whole pixels
// rounded up: on a 2520 x 1080 screen a canvas unit is 1.125 pixels and 20 units are 22.5, so 23.
// A text made under the least size is drawn as made, for the layout check to name.
TEST_F(UiScene, ShrinkingStopsAtTheLeastSizeInWholePixels) {
  struct Case {
    int width, height;
    float size, drawn, least;
  };
  for (const Case c :
       {Case{1080, 2400, 20, 40, 40}, Case{1080, 2400, 28, 56, 40}, Case{2520, 1080, 20, 23, 23},
        Case{2520, 1080, 17, 19.125f, 23}, Case{2520, 1080, 32, 36, 23}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " size " +
                 std::to_string(c.size));
    scene.GetPlatform().display = {c.width, c.height, 1.0f};
    SceneObject& label = Element("label", *canvas, {200, 40});
    label.Add<engine::UiText>().text = "Tap the berries";
    label.Get<engine::UiText>()->size = c.size;
    scene.Tick(kFrame);
    ASSERT_EQ(renderer.texts.size(), 1u);
    EXPECT_NEAR(renderer.texts[0].pixelSize, c.drawn, 1e-3f);
    EXPECT_FLOAT_EQ(renderer.texts[0].minPixelSize, c.least);
    scene.Destroy(label);
  }
}

}  // namespace
}  // namespace ui_test
