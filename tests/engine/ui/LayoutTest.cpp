#include <gtest/gtest.h>

#include <map>

#include "engine/platform/Platform.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

struct RectCase {
  const char* name;
  // Where the two anchors agree on an axis, size is the extent itself; where they differ, it is
  // added to the distance between them.
  Vec2 anchorMin, anchorMax, pivot, size, offset;
  Vec2 position;  // where the pivot lands in the canvas, 540 x 960 around its centre
  float width, height;
};

class RectLayout : public UiScene, public ::testing::WithParamInterface<RectCase> {};

// The pivot lands at the point between the anchors given by its own fractions, plus the offset.
// TopRightPivotInward: the corner (270, 480) plus (-10, -10) gives (260, 470).
// StretchedPivotAtACorner: pivot 0 picks the lower anchor, so -270 + 5 = -265 and -480 + 5 = -475.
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

// StretchedWithAMargin shows why a size may be negative: 540 - 20 = 520 wide and 960 - 40 = 920
// high. TopBarAcross mixes both kinds, stretching to 540 across with a fixed height of 80.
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
  int width, height;  // the screen, pixels
  float cameraSize;
  Vec3 cameraAt;
  float scaleFactor, minimumWidth;
  Vec2 canvas;  // the canvas's size that follows, canvas units
};

class ReferenceSize : public UiScene, public ::testing::WithParamInterface<ScaleCase> {};

// The canvas of the 540 x 960 reference, with bands of 192 units at the top and 96 at the bottom
// declared, on screens of every shape: it covers the camera's view, a canvas unit is as many
// pixels across as up, and the camera's visible world stops where the bands begin.
TEST_P(ReferenceSize, TheReferenceBoxFitsByTheSmallerRatioAndTheCanvasCoversTheScreen) {
  const ScaleCase& c = GetParam();
  scene.GetPlatform().display = {c.width, c.height, 1.0f};
  auto& own = *canvas->Get<engine::Canvas>();
  own.scaleFactor = c.scaleFactor;
  own.minimumWidth = c.minimumWidth;
  own.coverTop = 192;
  own.coverBottom = 96;
  camera->size = c.cameraSize;
  camera->Object().SetLocalPosition(c.cameraAt);
  SceneObject& corner = Element("Corner", *canvas, {100, 100});
  auto& rect = *corner.Get<engine::UiRect>();
  rect.anchorMin = rect.anchorMax = rect.pivot = {1, 1};
  scene.Tick(kFrame);

  EXPECT_NEAR(canvas->Get<engine::UiRect>()->Width(), c.canvas.x, 0.01f);
  EXPECT_NEAR(canvas->Get<engine::UiRect>()->Height(), c.canvas.y, 0.01f);
  const float perUnit = static_cast<float>(c.width) / c.canvas.x;
  const Vec2 topRight = camera->WorldToScreen(corner.LocalToWorld({0, 0, 0}));
  EXPECT_NEAR(topRight.x, static_cast<float>(c.width), 0.5f);
  EXPECT_NEAR(topRight.y, 0.0f, 0.5f);
  const Vec2 bottomLeft = camera->WorldToScreen(corner.LocalToWorld({-100, -100, 0}));
  EXPECT_NEAR(topRight.x - bottomLeft.x, 100 * perUnit, 0.5f);
  EXPECT_NEAR(bottomLeft.y - topRight.y, 100 * perUnit, 0.5f) << "square on every screen";

  const engine::WorldBox visible = camera->VisibleWorld();
  EXPECT_NEAR(camera->WorldToScreen({visible.max.x, visible.max.y, 0}).y, 192 * perUnit, 0.5f);
  EXPECT_NEAR(camera->WorldToScreen({visible.min.x, visible.min.y, 0}).y, c.height - 96 * perUnit, 0.5f);
  EXPECT_NEAR(camera->WorldToScreen({visible.min.x, 0, 0}).x, 0.0f, 0.5f);
  EXPECT_NEAR(camera->WorldToScreen({visible.max.x, 0, 0}).x, static_cast<float>(c.width), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Canvases, ReferenceSize,
    ::testing::Values(ScaleCase{"NineBySixteen", 540, 960, 5, {}, 1, 0, {540, 960}},
                      ScaleCase{"TwentyByNineMovedCamera", 1080, 2400, 8, {3, -2, -10}, 1, 0, {540, 1200}},
                      ScaleCase{"NarrowerThanTheReference", 480, 960, 5, {}, 1, 0, {540, 1080}},
                      ScaleCase{"ThreeByFour", 600, 800, 6.5f, {}, 1, 0, {720, 960}},
                      ScaleCase{"Landscape", 1280, 720, 5, {1, 1, 0}, 1, 0, {1280 / 0.75f, 960}},
                      ScaleCase{"LargerInterface", 1080, 1920, 5, {}, 1.5f, 0, {360, 640}},
                      ScaleCase{
                          "LargerInterfaceHeldAtTheMinimumWidth", 720, 960, 5, {}, 1.5f, 540, {540, 720}},
                      ScaleCase{"NoRoomToGrowKeepsTheMadeSize", 540, 960, 5, {}, 1.5f, 540, {540, 960}},
                      ScaleCase{"SmallerInterface", 540, 960, 5, {}, 0.8f, 540, {675, 1200}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FitCase {
  const char* name;
  int width, height;
  float scaleFactor;
  Vec2 size, offset;
  float scale;  // the element's scale that follows
};

class FitInside : public UiScene, public ::testing::WithParamInterface<FitCase> {};

// A window with a 20-unit margin: drawn at its own size where it fits, smaller where it does not,
// and always whole on screen with the margin kept, whatever its offset asked.
TEST_P(FitInside, AnElementThatFitsItsParentIsDrawnSmallerAndMovedInsideTheMargin) {
  const FitCase& c = GetParam();
  scene.GetPlatform().display = {c.width, c.height, 1.0f};
  canvas->Get<engine::Canvas>()->scaleFactor = c.scaleFactor;
  SceneObject& window = Element("Window", *canvas, c.size, c.offset);
  window.Get<engine::UiRect>()->fitMargin = 20;
  SceneObject& close = Element("Close", window, {64, 64});
  auto& corner = *close.Get<engine::UiRect>();
  corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
  scene.Tick(kFrame);

  EXPECT_NEAR(window.LocalScale().x, c.scale, 1e-3f);
  EXPECT_NEAR(window.LocalScale().y, c.scale, 1e-3f);
  const float perUnit = static_cast<float>(c.width) / canvas->Get<engine::UiRect>()->Width();
  const float margin = 20 * perUnit - 0.5f;
  const Vec2 low = camera->WorldToScreen(window.LocalToWorld({-c.size.x / 2, -c.size.y / 2, 0}));
  const Vec2 high = camera->WorldToScreen(window.LocalToWorld({c.size.x / 2, c.size.y / 2, 0}));
  EXPECT_GE(low.x, margin);
  EXPECT_LE(high.x, c.width - margin);
  EXPECT_GE(high.y, margin);
  EXPECT_LE(low.y, c.height - margin);
  // Presses follow the drawn window: its close button answers where it shows.
  const Vec2 closeAt = camera->WorldToScreen(close.LocalToWorld({-32, -32, 0}));
  EXPECT_EQ(ui->Raycast(closeAt), &close);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FitInside,
    ::testing::Values(
        FitCase{"FitsAsItIs", 540, 960, 1, {480, 700}, {0, 20}, 1},
        FitCase{"TooTallForALandscapeScreenAtALargerSize", 1280, 720, 1.5f, {500, 720}, {}, 600.0f / 720},
        FitCase{"TooWideAtALargerSize", 1080, 1920, 1.5f, {500, 400}, {}, 320.0f / 500},
        FitCase{"PushedOffTheTopByItsOffsetComesBack", 540, 960, 1, {480, 700}, {0, 300}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiScene, AWorldSpaceCanvasStaysAtItsObjectAtItsWorldScale) {
  SceneObject& popUp = MakeCanvas("PopUp", 0, true);
  // One canvas unit becomes 0.02 world units, so the label's offset of 100 puts it 2 to the right
  // of the canvas, at x = 5.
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
  // B is smaller than its siblings, so a layout that ignored the children's own sizes would give
  // different positions.
  Grouped() {
    panel = &Element("Panel", *canvas, {400, 300});
    a = &Element("A", *panel, {100, 40});
    b = &Element("B", *panel, {50, 30});
    c = &Element("C", *panel, {100, 40});
  }
  static Vec2 At(const SceneObject& o) { return {o.LocalPosition().x, o.LocalPosition().y}; }
  void ExpectAt(const SceneObject& o, Vec2 where) {
    // Names the element in a failure message, since several calls share these checks.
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
  // Without B the row is 100 + 10 + 100 = 210 wide and starts at -105, which puts the centres at
  // -55 and 55.
  b->Hide();
  scene.Tick(kFrame);
  ExpectAt(*a, {-55, 0});
  ExpectAt(*c, {55, 0});
}

// A marker pinned onto a row keeps its own place, and the row closes up as if it were not there.
TEST_F(Grouped, AChildThatIgnoresTheLayoutKeepsItsOwnPlaceAndTakesNoRoom) {
  panel->Add<engine::HorizontalLayout>().spacing = {10, 0};
  auto* pinned = b->Get<engine::UiRect>();
  // The offset then counts from the panel's centre, as it would without a group.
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
  // C was made last, so this shows that the column follows the current sibling order and not the
  // order of creation.
  c->SetSiblingIndex(0);
  scene.Tick(kFrame);
  // From y = 150 - 10: C (40 high), A (40), B (30).
  ExpectAt(*c, {0, 120});
  ExpectAt(*a, {0, 75});
  ExpectAt(*b, {0, 35});
}

// The first row is 100 + 10 + 100 = 210 wide, with centres at -55 and 55, and its cells reach from
// y = 150 down to 50, so their centre is 100. The second row lies 110 lower, at -10, and C, alone
// in it, is centred at 0.
TEST_F(Grouped, AGridFillsRowsFromTheTopEachRowCentredAndGivesItsChildrenTheCellSize) {
  auto& grid = panel->Add<engine::GridLayout>();
  grid.cellSize = {100, 100};
  grid.columns = 2;
  grid.spacing = {10, 10};
  scene.Tick(kFrame);
  ExpectAt(*a, {-55, 100});
  ExpectAt(*b, {55, 100});
  ExpectAt(*c, {0, -10});
  // The cell size is written into the child's rect, replacing B's 50 x 30.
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
  // A running row would hold B at y = 0, so 100 shows that its own offset decides.
  b->Get<engine::UiRect>()->offset = {0, 100};
  scene.Tick(kFrame);
  ExpectAt(*b, {0, 100});
}

TEST_F(UiScene, AnElementMovedByCodeStaysWhereItWasPutAndKeepsItThroughLaterLayouts) {
  SceneObject& badge = Element("Badge", *canvas, {40, 40}, {10, 10});
  scene.Tick(kFrame);
  // The move bypasses the rect. The next layout has to take the new place over into the offset, or
  // it would put the badge back at (10, 10).
  badge.SetWorldPosition(canvas->LocalToWorld({-100, 200, 0}));
  scene.Tick(kFrame);
  // A second frame shows that the place taken over is stable.
  scene.Tick(kFrame);
  EXPECT_NEAR(badge.LocalPosition().x, -100.0f, 1e-3f);
  EXPECT_NEAR(badge.LocalPosition().y, 200.0f, 1e-3f);
  EXPECT_NEAR(badge.Get<engine::UiRect>()->offset.x, -100.0f, 1e-3f);
}

TEST_F(UiScene, AHiddenElementIsNotLaidOutUntilItShowsAgain) {
  SceneObject& tip = Element("Tip", *canvas, {40, 40}, {10, 10});
  scene.Tick(kFrame);
  tip.Hide();
  // Changed while hidden: the element must keep its old place through the next frame and take up
  // the new offset in the first one after Show.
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
  // The replacement is a local that dies before the fixture's scene does, so the scene must be
  // given back a renderer that outlives the test body.
  scene.GetPlatform().SetRenderer(renderer);
}

}  // namespace
}  // namespace ui_test
