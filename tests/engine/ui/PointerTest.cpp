#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/PressRouting.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Platform.h"
#include "engine/ui/FramePresses.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGroup.h"
#include "tests/HeadlessScene.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using engine::PointerPhase;

constexpr unsigned kTap = engine::kPointerDown | engine::kPointerUp | engine::kPointerClick;
constexpr unsigned kDragging = engine::kBeginDrag | engine::kDrag | engine::kEndDrag;

// Used on screen points, where a positive y moves down.
Vec2 Plus(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }

// Two overlapping squares on the canvas, Back and then Front, each 100 wide; they overlap
// between x = 0 and x = 50 (canvas units, which are screen pixels here).
class Pressing : public UiScene {
 protected:
  Pressing() {
    back = &Element("Back", *canvas, {100, 100}, {-25, 0});
    front = &Element("Front", *canvas, {100, 100}, {75, 0});
  }
  // The order of calls on one object matters, since the first enabled taker of a kind is the one
  // notified.
  Taker& Takes(SceneObject& object, unsigned kinds) { return object.Add<Taker>(kinds, heard); }

  static constexpr Vec2 kOverlap{25, 0};
  static constexpr Vec2 kBackOnly{-60, 0};
  // Front's centre is at 75 and its half width is 50, so 110 lies inside it; -60 is likewise
  // within 50 of Back's centre at -25.
  static constexpr Vec2 kFrontOnly{110, 0};
  // Both squares end at y = 50, so this point is well above them.
  static constexpr Vec2 kNothing{0, 300};

  SceneObject* back;
  SceneObject* front;
};

struct HitCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table must capture nothing.
  void (*arrange)(SceneObject& back, SceneObject& front);
  const char* heard;  // the first notification of a press on the overlap; "" for none
};

class PressTarget : public Pressing, public ::testing::WithParamInterface<HitCase> {};

// Both elements take the same kinds and the list must hold exactly one line, so a press that
// reached both would fail as well.
TEST_P(PressTarget, APressGoesToTheTopmostElementThatCatchesIt) {
  Takes(*back, kTap);
  Takes(*front, kTap);
  GetParam().arrange(*back, *front);
  Send(PointerPhase::Down, Screen(kOverlap));
  const std::string expected = GetParam().heard;
  // An empty expectation needs its own branch: Heard{""} is a list with one empty line, not an
  // empty list.
  if (expected.empty())
    EXPECT_TRUE(heard.empty()) << heard.front();
  else
    EXPECT_EQ(heard, Heard{expected});
}

// Front is made after Back and so lies on top; each arrangement changes one thing about that and
// names who should hear the press. The cases that let through expect Back, which shows that the
// press goes on to the next element down instead of being lost.
INSTANTIATE_TEST_SUITE_P(
    Elements, PressTarget,
    ::testing::Values(
        HitCase{"LastDrawnIsOnTop", [](SceneObject&, SceneObject&) {}, "Front down"},
        HitCase{"SiblingOrderDecides", [](SceneObject&, SceneObject& f) { f.SetSiblingIndex(0); },
                "Back down"},
        HitCase{"APictureThatCatchesNothingLetsThrough",
                [](SceneObject&, SceneObject& f) { f.Get<engine::UiImage>()->raycastTarget = false; },
                "Back down"},
        HitCase{"ADisabledPictureLetsThrough",
                [](SceneObject&, SceneObject& f) { f.Get<engine::UiImage>()->SetEnabled(false); },
                "Back down"},
        HitCase{"AHiddenElementLetsThrough", [](SceneObject&, SceneObject& f) { f.Hide(); }, "Back down"},
        HitCase{"AGroupThatDoesNotBlockLetsThrough",
                [](SceneObject&, SceneObject& f) { f.Add<engine::UiGroup>().blocksRaycasts = false; },
                "Back down"},
        HitCase{"ADisabledGroupBlocksAsUsual",
                [](SceneObject&, SceneObject& f) {
                  auto& group = f.Add<engine::UiGroup>();
                  group.blocksRaycasts = false;
                  // A disabled group has no say, so its blocksRaycasts of false is ignored and
                  // Front still catches the press.
                  group.SetEnabled(false);
                },
                "Front down"},
        HitCase{"AnElementSquashedFlatCatchesNothing",
                [](SceneObject&, SceneObject& f) {
                  // Zero width leaves no area to hit, though the element is still shown and
                  // enabled.
                  f.SetLocalScale({0, 1, 1});
                },
                "Back down"},
        HitCase{"NothingCatchesIt",
                [](SceneObject& b, SceneObject& f) {
                  b.Get<engine::UiImage>()->raycastTarget = false;
                  f.Get<engine::UiImage>()->raycastTarget = false;
                },
                ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pressing, AGroupThatDoesNotBlockLetsPressesThroughEveryElementUnderIt) {
  Takes(*back, kTap);
  SceneObject& cover = Element("Cover", *canvas, {400, 400});
  cover.Add<engine::UiGroup>().blocksRaycasts = false;
  // The group sits on the parent, yet Inner, with a picture and a taker of its own, must let the
  // press through too.
  SceneObject& inner = Element("Inner", cover, {400, 400});
  Takes(inner, kTap);
  Send(PointerPhase::Down, Screen(kBackOnly));
  EXPECT_EQ(heard, Heard{"Back down"});
}

TEST_F(Pressing, ALaterCanvasByItsSortOrderLiesOnTop) {
  Takes(*front, kTap);
  SceneObject& dialog = MakeCanvas("Dialog", 5);
  // Puts the dialog first in the scene, so that its sort order of 5 alone can place it above the
  // main canvas.
  dialog.SetSiblingIndex(0);
  Takes(Element("Sheet", dialog, {540, 960}), kTap);
  Send(PointerPhase::Down, Screen(kFrontOnly));
  EXPECT_EQ(heard, Heard{"Sheet down"});
}

TEST_F(Pressing, TheNotificationGoesToTheFirstEnabledTakerOfItsKindOnTheElementOrUpItsParents) {
  // Covers Front's centre and catches the press there, but has no taker, so each notification has
  // to climb to its parent.
  SceneObject& icon = Element("Icon", *front, {20, 20}, {}, true);
  Takes(*front, kTap).SetEnabled(false);
  // Stands before the tap taker, so it gets the down while up and click pass it by. All takers on
  // Front write the same name, so the list shows one line for each notification, not which taker
  // wrote it.
  Takes(*front, engine::kPointerDown);
  Takes(*front, kTap);
  Send(PointerPhase::Down, Screen({75, 0}));
  Send(PointerPhase::Up, Screen({75, 0}));
  // The icon takes nothing itself: down goes to the down-only taker, the rest to the tap taker.
  EXPECT_EQ(heard, (Heard{"Front down", "Front up", "Front click"}));
  EXPECT_EQ(icon.Name(), "Icon");
}

TEST_F(Pressing, DownGoesToTheClickTakerWhenNoOneTakesDown) {
  // Down is missing from these kinds, yet the taker is told of it: whoever will get the click also
  // hears the press begin.
  Takes(*front, engine::kPointerClick | engine::kPointerUp);
  Tap(Screen(kFrontOnly));
  EXPECT_EQ(heard, (Heard{"Front down", "Front up", "Front click"}));
}

TEST_F(Pressing, AClickIsAPressAndReleaseOnTheSameElementWithoutADrag) {
  Takes(*back, kTap);
  Takes(*front, kTap);
  Send(PointerPhase::Down, Screen(kFrontOnly));
  // Back takes clicks too, but the press did not begin there, so it hears nothing; the up still
  // goes to Front.
  Send(PointerPhase::Up, Screen(kBackOnly));
  EXPECT_EQ(heard, (Heard{"Front down", "Front up"})) << "released over another element: no click";
  heard.clear();
  Send(PointerPhase::Down, Screen(kFrontOnly));
  // Three pixels at density 1 is under the eight that begin a drag, so the release still counts as
  // a click.
  Send(PointerPhase::Move, Plus(Screen(kFrontOnly), {3, 0}));
  Send(PointerPhase::Up, Plus(Screen(kFrontOnly), {3, 0}));
  EXPECT_EQ(heard, (Heard{"Front down", "Front up", "Front click"})) << "a move short of a drag";
}

// The first move is 170 pixels long and so brings both begin and drag, the second only a drag. On
// release up comes before end, with no click after a drag, and Back hears nothing although the
// pointer is over it.
TEST_F(Pressing, ThePointerStaysWithWhatItPressedUntilItIsReleased) {
  Takes(*front, kTap | kDragging);
  Takes(*back, kTap | kDragging);
  Send(PointerPhase::Down, Screen(kFrontOnly));
  Send(PointerPhase::Move, Screen(kBackOnly));
  Send(PointerPhase::Move, Screen(kNothing));
  Send(PointerPhase::Up, Screen(kBackOnly));
  EXPECT_EQ(heard, (Heard{"Front down", "Front begin", "Front drag", "Front drag", "Front up", "Front end"}));
}

struct ThresholdCase {
  const char* name;
  float density;
  float moved;  // screen pixels
  bool drags;
};

class DragThreshold : public Pressing, public ::testing::WithParamInterface<ThresholdCase> {};

// The threshold in pixels is 8 times the density: 16 at density 2, where 8.01 is still a tap, and
// 6 at density 0.75, where 6.01 already drags.
TEST_P(DragThreshold, ADragBeginsOnceThePointerMovedEightDensityIndependentPixels) {
  const ThresholdCase& c = GetParam();
  // Only the density changes; the display keeps its 540 x 960 pixels, so Screen still converts
  // correctly.
  scene.GetPlatform().display.density = c.density;
  Takes(*front, kTap | kDragging);
  const Vec2 from = Screen(kFrontOnly);
  // Diagonally, so the distance counts and not one axis.
  const Vec2 to = Plus(from, {c.moved / std::sqrt(2.0f), c.moved / std::sqrt(2.0f)});
  // On the diagonal a move of 8.01 is about 5.66 along each axis, so a check of single axes would
  // miss this drag.
  Send(PointerPhase::Down, from);
  Send(PointerPhase::Move, to);
  Send(PointerPhase::Up, to);
  const Heard drag{"Front down", "Front begin", "Front drag", "Front up", "Front end"};
  const Heard tap{"Front down", "Front up", "Front click"};
  EXPECT_EQ(heard, c.drags ? drag : tap);
}

INSTANTIATE_TEST_SUITE_P(Density, DragThreshold,
                         ::testing::Values(ThresholdCase{"ShortOfEight", 1, 7.9f, false},
                                           ThresholdCase{"Eight", 1, 8.01f, true},
                                           ThresholdCase{"EightOnADenseScreenIsShort", 2, 8.01f, false},
                                           ThresholdCase{"SixteenOnADenseScreen", 2, 16.01f, true},
                                           ThresholdCase{"ALowDensityScreen", 0.75f, 6.01f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pressing, ADropGoesToTheElementUnderTheFingerThatTakesDropsCarryingTheDraggedObject) {
  Takes(*front, kTap | kDragging);
  // Back takes nothing but drops, so any line from it comes from the drop.
  Takes(*back, engine::kDrop);
  // Spans y 170 to 230, clear of both squares, so the release at (0, 200) finds the sign and
  // nothing else.
  SceneObject& sign = Element("Sign", *canvas, {60, 60}, {0, 200});
  Takes(sign, kTap);
  const Vec2 from = Screen(kFrontOnly);
  Send(PointerPhase::Down, from);
  Send(PointerPhase::Move, Screen({0, 200}));
  Send(PointerPhase::Up, Screen({0, 200}));
  EXPECT_EQ(heard, (Heard{"Front down", "Front begin", "Front drag", "Front up", "Front end"}))
      << "the sign takes no drops";

  heard.clear();
  // The same drag released over Back adds one line, between up and end: the drop is told before
  // the dragged object hears that its drag is over.
  Send(PointerPhase::Down, from);
  Send(PointerPhase::Move, Screen(kBackOnly));
  Send(PointerPhase::Up, Screen(kBackOnly));
  EXPECT_EQ(heard,
            (Heard{"Front down", "Front begin", "Front drag", "Front up", "Back drop Front", "Front end"}));
}

TEST_F(Pressing, EveryEventCarriesThePointOnTheInterfacePlaneAlsoOverNothing) {
  Taker& taker = Takes(*front, kTap | kDragging);
  // Away from the origin, so a world point computed without the camera's position would be wrong.
  camera->Object().SetLocalPosition({2, 1, 0});
  // Lets the canvas follow the camera before the press, so that Front is again under the same
  // screen point.
  scene.Tick(kFrame);
  Send(PointerPhase::Down, Screen(kFrontOnly));
  // The point is (270, 180 + 60), which is 240 pixels above the centre. At 10 world units for 960
  // pixels that is 2.5 up from the camera, so the world point is (2, 3.5).
  const Vec2 away = Plus(Screen(kNothing), {0, 60});
  Send(PointerPhase::Move, away);
  Send(PointerPhase::Up, away);
  const Vec3 expected = camera->ScreenToWorld(away);
  EXPECT_NEAR(taker.last.worldPosition.x, expected.x, 1e-4f);
  EXPECT_NEAR(taker.last.worldPosition.y, expected.y, 1e-4f);
  EXPECT_EQ(taker.last.screen, away);
}

TEST_F(Pressing, TwoPointersAreFollowedApart) {
  Takes(*front, kTap);
  Takes(*back, kTap);
  Send(PointerPhase::Down, Screen(kFrontOnly), 1);
  // The second press comes while the first is held, and its release must yield a click on Back
  // without ending the press on Front.
  Send(PointerPhase::Down, Screen(kBackOnly), 2);
  Send(PointerPhase::Up, Screen(kBackOnly), 2);
  Send(PointerPhase::Up, Screen(kFrontOnly), 1);
  EXPECT_EQ(heard, (Heard{"Front down", "Back down", "Back up", "Back click", "Front up", "Front click"}));
}

TEST_F(Pressing, AnElementMadeJustBeforeTheFirstFrameCatchesAPressInThatFrame) {
  tidepaw_test::HeadlessScene fresh;
  fresh.GetPlatform().display = {540, 960, 1.0f};
  engine::UiSystem::Install(fresh);
  fresh.CreateObject("Camera").Add<engine::Camera>().size = 5.0f;
  SceneObject& root = fresh.CreateObject("Canvas");
  root.Add<engine::UiRect>();
  root.Add<engine::Canvas>();
  SceneObject& target = fresh.CreateObject("Target", &root);
  target.Add<engine::UiRect>().offset = {200, 0};
  target.Add<engine::UiImage>();
  target.Add<Taker>(kTap, heard);
  fresh.GetPlatform().input.Push({0, PointerPhase::Down, 470, 480});
  fresh.Tick(1.0f / 60.0f);
  EXPECT_EQ(heard, Heard{"Target down"});
}

TEST_F(Pressing, APressAfterTheDisplayChangedLandsWhereTheElementNowShows) {
  Takes(*front, kTap);
  scene.Tick(1.0f / 60.0f);
  // Twice the pixels: the element that was at canvas x = 110 now shows twice as far from the centre.
  scene.GetPlatform().display = {1080, 1920, 2.0f};
  // The fixture's Screen assumes 540 x 960, so the point is worked out here: one canvas unit is
  // now two pixels, and 540 + 220 = 760. The press arrives in the first frame after the change, so
  // hit testing with the old placement would miss.
  Send(PointerPhase::Down, {540.0f + 2 * 110.0f, 960.0f});
  EXPECT_EQ(heard, Heard{"Front down"});
}

// Counts the presses its object's collider receives.
class WorldPresses : public engine::Component, public engine::ColliderPressHandler {
 public:
  int presses = 0;
  void OnColliderPressed() override { ++presses; }
};

TEST_F(Pressing, APressOnAnElementOverTheWorldIsAPressOnTheWorldTooFoundOnce) {
  engine::PressRouting::Install(scene);
  SceneObject& rock = scene.CreateObject("Rock");
  rock.Add<engine::BoxCollider2D>().size = {20, 20};
  auto& world = rock.Add<WorldPresses>();
  Takes(*front, kTap);
  Send(PointerPhase::Down, Screen(kFrontOnly));
  EXPECT_EQ(heard, Heard{"Front down"});
  EXPECT_EQ(world.presses, 1);
  const engine::Press* press = engine::FramePresses::Find(scene, 0);
  ASSERT_NE(press, nullptr);
  EXPECT_EQ(press->element.Get(), front);
  EXPECT_EQ(&press->collider->Object(), &rock);
}

TEST_F(Pressing, AButtonThatIsNotInteractableIgnoresPresses) {
  auto& button = front->Add<engine::UiButton>();
  int clicks = 0;
  // Counts clicks while the button works first, so the unchanged count later is due to the switch
  // and not to a press that missed.
  button.onClick.Add([&clicks] { ++clicks; });
  Tap(Screen(kFrontOnly));
  EXPECT_EQ(clicks, 1);
  button.SetInteractable(false);
  // Down and up are sent apart here, so the pressed state can be checked in between.
  Send(PointerPhase::Down, Screen(kFrontOnly));
  EXPECT_FALSE(button.IsPressed());
  Send(PointerPhase::Up, Screen(kFrontOnly));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ui_test
