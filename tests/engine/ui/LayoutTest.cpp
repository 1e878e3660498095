#include <gtest/gtest.h>

#include <map>

#include "engine/platform/Platform.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

struct RectCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, size, offset;
  Vec2 position;  // where the pivot lands in the canvas, 540 x 960 around its centre
  float width, height;
};

class RectLayout : public UiScene, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectLayout, PlacesThePivotFromTheAnchorsAndStretchesBetweenAnchorsThatDiffer) {
  const RectCase& c = GetParam();
  SceneObject& element = Element("Panel", *canvas, c.size, c.offset);
  auto& rect = *element.Get<engine::UiRect>();
  rect.anchorMin = c.anchorMin;
  rect.anchorMax = c.anchorMax;
  rect.pivot = c.pivot;
  scene.Tick(kFrame);
  EXPECT_NEAR(element.LocalPosition().x, c.position.x, 1e-3f);
  EXPECT_NEAR(element.LocalPosition().y, c.position.y, 1e-3f);
  EXPECT_NEAR(rect.Width(), c.width, 1e-3f);
  EXPECT_NEAR(rect.Height(), c.height, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayout,
    ::testing::Values(
        RectCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {10, 20}, 100, 50},
        RectCase{"BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {}, {-270, -480}, 100, 50},
        RectCase{"TopRightPivotInward", {1, 1}, {1, 1}, {1, 1}, {40, 40}, {-10, -10}, {260, 470}, 40, 40},
        RectCase{"StretchedWithAMargin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {}, {0, 0}, 520, 920},
        RectCase{"TopBarAcross", {0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {}, {0, 480}, 540, 80},
        RectCase{"StretchedPivotAtACorner", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {5, 5}, {-265, -475}, 540, 960}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScaleCase {
  const char* name;
  float referenceHeight, cameraSize;
  Vec3 cameraAt;
  int width, height;
};

class ReferenceHeight : public UiScene, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ReferenceHeight, TheCanvasCoversTheCameraViewAtAnyDisplayCameraOrHeight) {
  const ScaleCase& c = GetParam();
  scene.GetPlatform().display = {c.width, c.height, 1.0f};
  canvas->Get<engine::Canvas>()->referenceHeight = c.referenceHeight;
  camera->size = c.cameraSize;
  camera->Object().SetLocalPosition(c.cameraAt);
  // A square in the top right corner, a tenth of the canvas's height on each side.
  SceneObject& corner = Element("Corner", *canvas, {c.referenceHeight / 10, c.referenceHeight / 10});
  auto& rect = *corner.Get<engine::UiRect>();
  rect.anchorMin = rect.anchorMax = rect.pivot = {1, 1};
  scene.Tick(kFrame);

  const Vec2 topRight = camera->WorldToScreen(corner.LocalToWorld({0, 0, 0}));
  EXPECT_NEAR(topRight.x, static_cast<float>(c.width), 0.5f);
  EXPECT_NEAR(topRight.y, 0.0f, 0.5f);
  const Vec2 bottomLeft = camera->WorldToScreen(corner.LocalToWorld({-rect.Width(), -rect.Height(), 0}));
  EXPECT_NEAR(topRight.y - bottomLeft.y, -c.height / 10.0f, 0.5f) << "a tenth of the screen's height";
  EXPECT_NEAR(canvas->LocalScale().x, 2.0f * c.cameraSize / c.referenceHeight, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Canvases, ReferenceHeight,
                         ::testing::Values(ScaleCase{"Default", 960, 5, {}, 540, 960},
                                           ScaleCase{"HalfHeightMovedCamera", 480, 5, {3, -2, -10}, 540, 960},
                                           ScaleCase{"HighDensityPhone", 1920, 8, {}, 1080, 2400},
                                           ScaleCase{"Landscape", 960, 5, {1, 1, 0}, 960, 540}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiScene, AWorldSpaceCanvasStaysAtItsObjectAtItsWorldScale) {
  SceneObject& popUp = MakeCanvas("PopUp", 0, true);
  popUp.Get<engine::Canvas>()->worldScale = 0.02f;
  popUp.Get<engine::UiRect>()->size = {200, 100};
  popUp.SetLocalPosition({3, 1, 0});
  SceneObject& label = Element("Label", popUp, {50, 50}, {100, 0});
  scene.Tick(kFrame);
  EXPECT_EQ(popUp.WorldPosition(), (Vec3{3, 1, 0}));
  EXPECT_NEAR(label.WorldPosition().x, 3.0f + 100 * 0.02f, 1e-4f);
  EXPECT_NEAR(label.WorldPosition().y, 1.0f, 1e-4f);
}

// A panel 400 x 300 at the canvas's centre holding three children with a layout group.
class Grouped : public UiScene {
 protected:
  Grouped() {
    panel = &Element("Panel", *canvas, {400, 300});
    a = &Element("A", *panel, {100, 40});
    b = &Element("B", *panel, {50, 30});
    c = &Element("C", *panel, {100, 40});
  }
  static Vec2 At(const SceneObject& o) { return {o.LocalPosition().x, o.LocalPosition().y}; }
  void ExpectAt(const SceneObject& o, Vec2 where) {
    SCOPED_TRACE(o.Name());
    EXPECT_NEAR(At(o).x, where.x, 1e-3f);
    EXPECT_NEAR(At(o).y, where.y, 1e-3f);
  }

  SceneObject* panel;
  SceneObject* a;
  SceneObject* b;
  SceneObject* c;
};

TEST_F(Grouped, AHorizontalLayoutIsACentredRowAndAHiddenChildTakesNoRoom) {
  panel->Add<engine::HorizontalLayout>().spacing = {10, 0};
  scene.Tick(kFrame);
  // 100 + 10 + 50 + 10 + 100 = 270 wide, from -135.
  ExpectAt(*a, {-85, 0});
  ExpectAt(*b, {0, 0});
  ExpectAt(*c, {85, 0});
  b->Hide();
  scene.Tick(kFrame);
  ExpectAt(*a, {-55, 0});
  ExpectAt(*c, {55, 0});
}

// A marker pinned onto a row keeps its own place, and the row closes up as if it were not there.
TEST_F(Grouped, AChildThatIgnoresTheLayoutKeepsItsOwnPlaceAndTakesNoRoom) {
  panel->Add<engine::HorizontalLayout>().spacing = {10, 0};
  auto* pinned = b->Get<engine::UiRect>();
  pinned->ignoreLayout = true;
  pinned->offset = {150, 20};
  scene.Tick(kFrame);
  ExpectAt(*a, {-55, 0});
  ExpectAt(*b, {150, 20});
  ExpectAt(*c, {55, 0});
}

TEST_F(Grouped, AVerticalLayoutIsAColumnFromTheTopInSiblingOrder) {
  auto& column = panel->Add<engine::VerticalLayout>();
  column.padding = 10;
  column.spacing = {0, 5};
  c->SetSiblingIndex(0);
  scene.Tick(kFrame);
  // From y = 150 - 10: C (40 high), A (40), B (30).
  ExpectAt(*c, {0, 120});
  ExpectAt(*a, {0, 75});
  ExpectAt(*b, {0, 35});
}

TEST_F(Grouped, AGridFillsRowsFromTheTopEachRowCentredAndGivesItsChildrenTheCellSize) {
  auto& grid = panel->Add<engine::GridLayout>();
  grid.cellSize = {100, 100};
  grid.columns = 2;
  grid.spacing = {10, 10};
  scene.Tick(kFrame);
  ExpectAt(*a, {-55, 100});
  ExpectAt(*b, {55, 100});
  ExpectAt(*c, {0, -10});
  EXPECT_EQ(b->Get<engine::UiRect>()->size, (Vec2{100, 100}));
}

TEST_F(UiScene, ABalancedGridSpreadsItsCellsEvenlyOverTheRowsTheyNeed) {
  const struct {
    int cells, columns;
    std::vector<int> rows;
  } cases[] = {{8, 7, {4, 4}}, {7, 7, {7}}, {9, 7, {5, 4}}, {14, 7, {7, 7}}, {3, 1, {1, 1, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cells) + " cells, " + std::to_string(c.columns) + " columns");
    SceneObject& bag = Element("Bag" + std::to_string(c.cells), *canvas, {400, 400});
    auto& grid = bag.Add<engine::GridLayout>();
    grid.cellSize = {10, 10};
    grid.columns = c.columns;
    grid.balanced = true;
    for (int k = 0; k < c.cells; ++k) Element("Cell", bag, {10, 10});
    scene.Tick(kFrame);
    std::map<float, int> perRow;
    for (std::size_t k = 0; k < bag.ChildCount(); ++k) ++perRow[-bag.Child(k).LocalPosition().y];
    std::vector<int> rows;
    for (const auto& [y, cells] : perRow) rows.push_back(cells);
    EXPECT_EQ(rows, c.rows);
  }
}

TEST_F(Grouped, ADisabledGroupLeavesItsChildrenToTheirOwnRects) {
  auto& row = panel->Add<engine::HorizontalLayout>();
  row.SetEnabled(false);
  b->Get<engine::UiRect>()->offset = {0, 100};
  scene.Tick(kFrame);
  ExpectAt(*b, {0, 100});
}

TEST_F(UiScene, AnElementMovedByCodeStaysWhereItWasPutAndKeepsItThroughLaterLayouts) {
  SceneObject& badge = Element("Badge", *canvas, {40, 40}, {10, 10});
  scene.Tick(kFrame);
  badge.SetWorldPosition(canvas->LocalToWorld({-100, 200, 0}));
  scene.Tick(kFrame);
  scene.Tick(kFrame);
  EXPECT_NEAR(badge.LocalPosition().x, -100.0f, 1e-3f);
  EXPECT_NEAR(badge.LocalPosition().y, 200.0f, 1e-3f);
  EXPECT_NEAR(badge.Get<engine::UiRect>()->offset.x, -100.0f, 1e-3f);
}

TEST_F(UiScene, AHiddenElementIsNotLaidOutUntilItShowsAgain) {
  SceneObject& tip = Element("Tip", *canvas, {40, 40}, {10, 10});
  scene.Tick(kFrame);
  tip.Hide();
  tip.Get<engine::UiRect>()->offset = {50, 50};
  scene.Tick(kFrame);
  EXPECT_EQ(tip.LocalPosition(), (Vec3{10, 10, 0}));
  tip.Show();
  scene.Tick(kFrame);
  EXPECT_EQ(tip.LocalPosition(), (Vec3{50, 50, 0}));
}

TEST_F(UiScene, LayoutRunsEveryFrameAlsoWhenNothingIsDrawn) {
  engine::NullRenderer nothing;
  scene.GetPlatform().SetRenderer(nothing);
  SceneObject& tip = Element("Tip", *canvas, {40, 40}, {10, 10});
  scene.Tick(kFrame);
  tip.Get<engine::UiRect>()->offset = {-30, 0};
  scene.Tick(kFrame);
  EXPECT_EQ(tip.LocalPosition(), (Vec3{-30, 0, 0}));
  scene.GetPlatform().SetRenderer(renderer);
}

}  // namespace
}  // namespace ui_test
