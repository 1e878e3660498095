#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/widgets/BackDragPanelSwitcher.h"
#include "game/widgets/ClickOnItem.h"
#include "game/widgets/DragItem.h"
#include "game/widgets/ItemAddOnDrag.h"
#include "game/widgets/ItemDragSwitch.h"
#include "game/widgets/ItemPointerInteract.h"
#include "game/windows/MainCanvas.h"
#include "tests/HeadlessScene.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using engine::Component;
using engine::Handle;
using engine::PointerPhase;
using engine::SceneObject;
using engine::UiRect;
using engine::Vec2;
using engine::Vec3;
using game::InventoryItemUI;

// An interface element of the given size, placed by its offset from the parent's centre; with
// `catchesPresses` its picture is a target for the pointer.
SceneObject& Element(engine::Scene& scene, std::string name, SceneObject* parent, Vec2 size, Vec2 offset,
                     bool catchesPresses, std::vector<Component*>& built) {
  SceneObject& object = scene.CreateObject(std::move(name), parent);
  auto& rect = AttachTo<UiRect>(object, built);
  rect.size = size;
  rect.offset = offset;
  AttachTo<engine::UiImage>(object, built).raycastTarget = catchesPresses;
  return object;
}

// The icon covers its slot less a margin, through stretched anchors, so that a drag that lost the
// anchoring would show it at the wrong size. A bar after it checks that the icon comes back to its
// own place among its siblings.
SceneObject& AddIcon(engine::Scene& scene, SceneObject& holder, InventoryItemUI& view,
                     std::vector<Component*>& built) {
  SceneObject& icon = scene.CreateObject("Icon", &holder);
  auto& rect = AttachTo<UiRect>(icon, built);
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.size = {-20.0f, -20.0f};
  auto& image = AttachTo<engine::UiImage>(icon, built);
  image.raycastTarget = false;
  view.icon = &image;
  view.countText =
      &AttachTo<engine::UiText>(Element(scene, "Count", &icon, {30, 30}, {25, -25}, false, built), built);
  view.toolDurabilityBar =
      &AttachTo<engine::UiImage>(Element(scene, "Bar", &holder, {80, 10}, {0, -40}, false, built), built);
  return icon;
}

// A slot view the player drags with a finger: an ItemPointerInteract whose tap is the view's
// click and an ItemAddOnDrag, as the inventory's slot template has them.
class DraggableSlotSource : public engine::TemplateSource {
 public:
  const std::string& Name() const override { return name_; }
  SceneObject* Build(engine::Scene& scene, SceneObject* parent, const Placement*) const override {
    std::vector<Component*> built;
    SceneObject& root = Element(scene, name_ + "(Clone)", parent, {100, 100}, {}, true, built);
    auto& group = AttachTo<engine::UiGroup>(root, built);
    auto& view = AttachTo<InventoryItemUI>(root, built);
    SceneObject& icon = AddIcon(scene, root, view, built);
    auto& drag = AttachTo<game::ItemPointerInteract>(root, built);
    drag.draggedIcon = &icon;
    drag.itemUI = &view;
    drag.cg = &group;
    drag.onClickEvent.Add([target = Handle<InventoryItemUI>(&view)] {
      if (target) target->ClickOnItem();
    });
    AttachTo<game::ItemAddOnDrag>(root, built).itemUI = &view;
    scene.RunCreatedAndShown(built);
    return &root;
  }

 private:
  std::string name_ = "ItemSlot";
};

// One game scene with a camera of size 6.5 and the main canvas, which is 960 units tall like the
// 960-pixel display, so canvas units are pixels. Under the canvas, back to front: the background
// panel that catches presses during drags, a sign that takes no drops, and the bag of three slots.
class DragScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ui = &engine::UiSystem::Install(scene);
    scene.CreateObject("Camera").Add<engine::Camera>().size = 6.5f;

    std::vector<Component*> built;
    canvas = &scene.CreateObject("Canvas");
    AttachTo<UiRect>(*canvas, built);
    AttachTo<engine::Canvas>(*canvas, built);
    AttachTo<game::MainCanvas>(*canvas, built);
    backPanel = &Element(scene, "BackPanel", canvas, {0, 0}, {}, false, built);
    backPanel->Get<UiRect>()->anchorMin = {0.0f, 0.0f};
    backPanel->Get<UiRect>()->anchorMax = {1.0f, 1.0f};
    AttachTo<game::BackDragPanelSwitcher>(*backPanel, built).panelImage = backPanel->Get<engine::UiImage>();
    sign = &Element(scene, "Sign", canvas, {200, 60}, {0, 300}, true, built);
    SceneObject& bagPanel = scene.CreateObject("Bag", canvas);
    AttachTo<UiRect>(bagPanel, built).size = {340, 100};
    bagPanel.Get<UiRect>()->offset = {0, -300};
    AttachTo<engine::HorizontalLayout>(bagPanel, built).spacing = {10, 0};
    scene.RunCreatedAndShown(built);

    bag.panel = &bagPanel;
    bag.itemUITemplate = engine::Template(std::make_shared<DraggableSlotSource>());
  }

  // The bag holds exactly `layout` and shows it.
  void Fill(const Slots& layout) {
    world.Lay(bag, layout);
    world.Frame();
    world.Frame();
  }

  SceneObject& Slot(int slot) const { return bag.GetUIItems()[static_cast<std::size_t>(slot)]->Object(); }
  SceneObject& IconOf(int slot) const { return *Slot(slot).Find("Icon"); }
  Vec2 ScreenOf(const SceneObject& object) {
    return engine::Camera::Main(scene)->WorldToScreen(object.WorldPosition());
  }
  Vec3 WorldAt(Vec2 screen) { return engine::Camera::Main(scene)->ScreenToWorld(screen); }

  void Send(PointerPhase phase, Vec2 at, int finger = 0) {
    scene.GetPlatform().input.Push({finger, phase, at.x, at.y});
    world.Frame();
  }
  // Presses at `from` and moves the finger to `to` over a few frames, holding it there.
  void Carry(Vec2 from, Vec2 to, int finger = 0) {
    Send(PointerPhase::Down, from, finger);
    for (int step = 1; step <= 4; ++step) {
      const float t = static_cast<float>(step) / 4.0f;
      Send(PointerPhase::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, finger);
    }
  }
  void DragAndRelease(Vec2 from, Vec2 to) {
    Carry(from, to);
    Send(PointerPhase::Up, to);
  }
  void Tap(Vec2 at) {
    Send(PointerPhase::Down, at);
    Send(PointerPhase::Up, at);
  }

  GameWorld world;
  engine::Scene& scene = world.Scene();
  TestInventory& bag = world.AddInventory(3, 3, false);
  engine::UiSystem* ui = nullptr;
  SceneObject* canvas = nullptr;
  SceneObject* backPanel = nullptr;
  SceneObject* sign = nullptr;
  // Left of the sign and above the bag: nothing of the interface lies there.
  const Vec2 emptySpace{40.0f, 480.0f};
};

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

struct DropCase {
  const char* name;
  Slots layout;
  int from;
  int onto;
  Slots after;
};

// Shells stack to 10.
const DropCase kDropCases[] = {
    {"SevenOntoAnEmptySlotMovesAllSevenAndEmptiesTheSource", {"Shell:7", "", ""}, 0, 1, {"", "Shell:7", ""}},
    {"SevenOntoFiveFillsToTenAndLeavesTwo", {"Shell:5", "Shell:7", ""}, 1, 0, {"Shell:10", "Shell:2", ""}},
    {"FourOntoFiveMakesNineAndEmptiesTheSource", {"Shell:5", "Shell:4", ""}, 1, 0, {"Shell:9", "", ""}},
    {"OntoADifferentItemMovesNothing", {"Shell:5", "Wood:7", ""}, 1, 0, {"Shell:5", "Wood:7", ""}},
};

void PrintTo(const DropCase& drop, std::ostream* out) { *out << drop.name; }

class ItemDragOntoASlot : public DragScene, public ::testing::WithParamInterface<DropCase> {};

TEST_P(ItemDragOntoASlot, ChangesTheBagAsTheStacksAllow) {
  Fill(GetParam().layout);
  DragAndRelease(ScreenOf(Slot(GetParam().from)), ScreenOf(Slot(GetParam().onto)));
  EXPECT_EQ(Contents(bag), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemDragOntoASlot, ::testing::ValuesIn(kDropCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ItemDrag = DragScene;

TEST_F(ItemDrag, ACarriedIconFollowsTheFingerAboveEveryWindowAtItsOwnSize) {
  Fill({"Shell:7", "", ""});
  SceneObject& icon = IconOf(0);
  const float width = icon.Get<UiRect>()->Width();
  const Vec2 finger{400.0f, 300.0f};

  Carry(ScreenOf(Slot(0)), finger);
  world.Frame();

  EXPECT_EQ(icon.Parent(), canvas);
  EXPECT_EQ(icon.SiblingIndex(), static_cast<int>(canvas->ChildCount()) - 1);
  ExpectNear(icon.WorldPosition(), WorldAt(finger));
  EXPECT_FLOAT_EQ(icon.Get<UiRect>()->Width(), width);
  EXPECT_FLOAT_EQ(width, 80.0f);
}

enum class Spot { EmptySpace, TheSign, ItsOwnSlot };

struct MissCase {
  const char* name;
  Spot release;
};

class ItemDragReleasedWithoutADrop : public DragScene, public ::testing::WithParamInterface<MissCase> {
 protected:
  Vec2 PointOf(Spot spot) {
    switch (spot) {
      case Spot::TheSign:
        return ScreenOf(*sign);
      case Spot::ItsOwnSlot:
        return ScreenOf(Slot(0));
      case Spot::EmptySpace:
        break;
    }
    return emptySpace;
  }
};

const MissCase kMissCases[] = {
    {"OverEmptySpace", Spot::EmptySpace},
    {"OverAPictureThatTakesNoDrops", Spot::TheSign},
    {"OverItsOwnSlot", Spot::ItsOwnSlot},
};

void PrintTo(const MissCase& miss, std::ostream* out) { *out << miss.name; }

TEST_P(ItemDragReleasedWithoutADrop, PutsTheIconBackInItsSlotAndChangesNothing) {
  Fill({"Shell:7", "", ""});
  SceneObject& slot = Slot(0);
  SceneObject& icon = IconOf(0);
  const Vec3 home = icon.WorldPosition();
  const int index = icon.SiblingIndex();
  const std::size_t canvasChildren = canvas->ChildCount();

  Carry(ScreenOf(slot), {400.0f, 300.0f});
  Send(PointerPhase::Move, PointOf(GetParam().release));
  Send(PointerPhase::Up, PointOf(GetParam().release));

  EXPECT_EQ(Contents(bag), (Slots{"Shell:7", "", ""}));
  ASSERT_EQ(Slot(0).GetLifetime(), slot.GetLifetime()) << "the bag was rebuilt";
  EXPECT_EQ(icon.Parent(), &slot);
  EXPECT_EQ(icon.SiblingIndex(), index);
  ExpectNear(icon.WorldPosition(), home);
  EXPECT_EQ(canvas->ChildCount(), canvasChildren);
  // The next layout leaves it there, and it stretches with its slot again.
  world.Frame();
  ExpectNear(icon.WorldPosition(), home);
  slot.Get<UiRect>()->size = {140, 140};
  world.Frame();
  EXPECT_FLOAT_EQ(icon.Get<UiRect>()->Width(), 120.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemDragReleasedWithoutADrop, ::testing::ValuesIn(kMissCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemDrag, ADropPutsTheCarriedIconBackIntoItsOwnViewWhichShowsTheEmptiedSlot) {
  Fill({"Shell:7", "", ""});
  const Handle<SceneObject> carried(&IconOf(0));
  const std::size_t canvasChildren = canvas->ChildCount();

  DragAndRelease(ScreenOf(Slot(0)), ScreenOf(Slot(1)));

  ASSERT_TRUE(carried);
  EXPECT_EQ(carried->Parent(), &Slot(0));
  EXPECT_FALSE(carried->IsShown()) << "the emptied slot still shows its icon";
  EXPECT_EQ(canvas->ChildCount(), canvasChildren);
  EXPECT_EQ(IconOf(1).Parent(), &Slot(1));
  EXPECT_TRUE(IconOf(1).IsShown());
}

// Other slots, and the carried one itself, change while the finger is down: the icon stays with
// the finger, and the drop still lands.
TEST_F(ItemDrag, ChangesToTheBagDuringADragLeaveTheDragWhole) {
  Fill({"Shell:5", "Wood:3", ""});
  const Handle<InventoryItemUI> source(bag.GetUIItems()[0]);
  const Handle<SceneObject> carried(&IconOf(0));
  Carry(ScreenOf(Slot(0)), {400.0f, 300.0f});
  ASSERT_EQ(carried->Parent(), canvas);

  bag.ItemAdd(world.items.Find("Wood"), 1);
  bag.ItemAdd(world.items.Find("Shell"), 1);
  Send(PointerPhase::Move, {420.0f, 310.0f});

  EXPECT_EQ(bag.GetUIItems()[0], source);
  EXPECT_EQ(carried->Parent(), canvas);
  ExpectNear(carried->WorldPosition(), WorldAt({420.0f, 310.0f}));
  EXPECT_EQ(source->countText->Text(), "6");

  Send(PointerPhase::Move, ScreenOf(Slot(2)));
  Send(PointerPhase::Up, ScreenOf(Slot(2)));
  EXPECT_EQ(Contents(bag), (Slots{"", "Wood:4", "Shell:6"}));
  EXPECT_EQ(carried->Parent(), &Slot(0));
}

// Only a change of the slot count makes the views anew; the carried icon goes with its view.
TEST_F(ItemDrag, ASlotCountChangeDuringADragTakesTheCarriedIconAlongWithItsView) {
  Fill({"Shell:7", "", ""});
  const Handle<SceneObject> carried(&IconOf(0));
  const std::size_t canvasChildren = canvas->ChildCount();
  Carry(ScreenOf(Slot(0)), {400.0f, 300.0f});

  bag.maxSlots = 4;
  bag.AddSlots(1);
  Send(PointerPhase::Up, {400.0f, 300.0f});

  EXPECT_FALSE(carried) << "the carried icon outlived its view";
  EXPECT_EQ(canvas->ChildCount(), canvasChildren);
  EXPECT_EQ(Contents(bag), (Slots{"Shell:7", "", "", ""}));
}

struct ReleaseCase {
  const char* name;
  bool ontoAnotherSlot;
};

void PrintTo(const ReleaseCase& release, std::ostream* out) { *out << release.name; }

class ItemDragBackPanel : public DragScene, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ItemDragBackPanel, CatchesPressesOnlyWhileAnIconIsCarried) {
  Fill({"Shell:7", "", ""});
  Heard<bool> switches(game::ItemPointerInteract::OnDragSwitch);
  EXPECT_EQ(ui->Raycast(emptySpace), nullptr);

  Carry(ScreenOf(Slot(0)), {400.0f, 300.0f});
  EXPECT_EQ(ui->Raycast(emptySpace), backPanel);
  EXPECT_EQ(ui->Raycast(ScreenOf(Slot(0))), backPanel) << "the carried slot still catches presses";

  const Vec2 release = GetParam().ontoAnotherSlot ? ScreenOf(Slot(1)) : emptySpace;
  Send(PointerPhase::Move, release);
  Send(PointerPhase::Up, release);

  EXPECT_EQ(ui->Raycast(emptySpace), nullptr);
  EXPECT_EQ(switches.Values(), (std::vector<bool>{true, false}));
  EXPECT_EQ(ui->Raycast(ScreenOf(Slot(0))), &Slot(0));
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemDragBackPanel,
                         ::testing::Values(ReleaseCase{"ReleasedOverNothing", false},
                                           ReleaseCase{"DroppedOnAnotherSlot", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemDrag, ASecondFingerOnTheCarriedSlotNeitherTakesTheIconNorMovesTheStack) {
  Fill({"Shell:7", "", ""});
  Heard<InventoryItemUI*> clicks(InventoryItemUI::OnItemClick);
  SceneObject& icon = IconOf(0);
  const Vec2 slot = ScreenOf(Slot(0));
  Send(PointerPhase::Down, slot, 1);
  const Vec2 firstFinger{400.0f, 300.0f};
  Carry(slot, firstFinger);

  Send(PointerPhase::Move, ScreenOf(Slot(2)), 1);
  Send(PointerPhase::Up, ScreenOf(Slot(2)), 1);

  EXPECT_EQ(Contents(bag), (Slots{"Shell:7", "", ""}));
  ExpectNear(icon.WorldPosition(), WorldAt(firstFinger));
  Send(PointerPhase::Move, ScreenOf(Slot(1)));
  Send(PointerPhase::Up, ScreenOf(Slot(1)));
  EXPECT_EQ(Contents(bag), (Slots{"", "Shell:7", ""}));
  EXPECT_EQ(clicks.Count(), 0u);
}

struct PressCase {
  const char* name;
  // How far the finger moves up between press and release, in pixels.
  float movement;
  std::size_t clicks;
};

void PrintTo(const PressCase& press, std::ostream* out) { *out << press.name; }

class SlotClick : public DragScene, public ::testing::WithParamInterface<PressCase> {};

TEST_P(SlotClick, RaisesTheViewsClickOnlyForATap) {
  Fill({"Shell:7", "", ""});
  Heard<InventoryItemUI*> clicks(InventoryItemUI::OnItemClick);
  const Vec2 from = ScreenOf(Slot(0));
  const Vec2 to{from.x, from.y - GetParam().movement};

  Send(PointerPhase::Down, from);
  if (GetParam().movement > 0.0f) Send(PointerPhase::Move, to);
  Send(PointerPhase::Up, to);

  ASSERT_EQ(clicks.Count(), GetParam().clicks);
  if (clicks.Count() == 1) {
    EXPECT_EQ(clicks.Values()[0], bag.GetUIItems()[0].Get());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SlotClick,
                         ::testing::Values(PressCase{"APressWithoutMovementIsATap", 0.0f, 1},
                                           PressCase{"AWobbleShorterThanTheDragDistanceIsATap", 5.0f, 1},
                                           PressCase{"APressThatTurnsIntoADragIsNoTap", 60.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A view that only carries its icon; the icon sits in an inner frame so that the frame can go
// while the view and its handler stay.
class CarriedOnlyView : public DragScene {
 protected:
  void SetUp() override {
    DragScene::SetUp();
    Fill({"Shell:5", "", ""});
    std::vector<Component*> built;
    SceneObject& root = Element(scene, "Toolbelt", canvas, {100, 100}, {0, 100}, true, built);
    auto& group = AttachTo<engine::UiGroup>(root, built);
    auto& view = AttachTo<InventoryItemUI>(root, built);
    frame = &scene.CreateObject("Frame", &root);
    AttachTo<UiRect>(*frame, built);
    icon = &AddIcon(scene, *frame, view, built);
    auto& drag = AttachTo<game::DragItem>(root, built);
    drag.draggedIcon = icon;
    drag.itemUI = &view;
    drag.cg = &group;
    scene.RunCreatedAndShown(built);
    view.SetItem(chest.items[0], &chest);
    view.Slot = 0;
    world.Frame();
    toolbelt = &root;
  }

  TestContainer& chest = world.AddContainerHolding({"Shell:3"});
  SceneObject* toolbelt = nullptr;
  SceneObject* frame = nullptr;
  SceneObject* icon = nullptr;
};

TEST_F(CarriedOnlyView, DragMovesItsIconButNoSlotTakesIt) {
  Heard<bool> switches(game::ItemPointerInteract::OnDragSwitch);
  const Vec3 home = icon->WorldPosition();
  const Vec2 finger{420.0f, 200.0f};

  Carry(ScreenOf(*toolbelt), finger);
  world.Frame();
  ExpectNear(icon->WorldPosition(), WorldAt(finger));
  EXPECT_EQ(icon->Parent(), canvas);
  Send(PointerPhase::Move, ScreenOf(Slot(0)));
  Send(PointerPhase::Up, ScreenOf(Slot(0)));

  EXPECT_EQ(Contents(chest), (Slots{"Shell:3"}));
  EXPECT_EQ(Contents(bag), (Slots{"Shell:5", "", ""}));
  EXPECT_EQ(icon->Parent(), frame);
  ExpectNear(icon->WorldPosition(), home);
  EXPECT_EQ(switches.Count(), 0u);
}

TEST_F(CarriedOnlyView, ATapWritesDragToTheLogAndADragWritesNothing) {
  engine::Log::Capture log;
  Tap(ScreenOf(*toolbelt));
  EXPECT_EQ(log.Debugs(), (std::vector<std::string>{"Drag"}));

  log.Clear();
  DragAndRelease(ScreenOf(*toolbelt), emptySpace);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CarriedOnlyView, AnIconWhoseSlotWentAwayDuringTheDragIsDestroyedOnRelease) {
  const Handle<SceneObject> carried(icon);
  const std::size_t canvasChildren = canvas->ChildCount();
  Carry(ScreenOf(*toolbelt), {420.0f, 200.0f});

  scene.Destroy(*frame);
  Send(PointerPhase::Up, {420.0f, 200.0f});

  EXPECT_FALSE(carried);
  EXPECT_EQ(canvas->ChildCount(), canvasChildren);
  EXPECT_TRUE(toolbelt->Get<engine::UiGroup>()->blocksRaycasts);
}

TEST_F(ItemDrag, ItemDragSwitchAllowsDraggingForAsLongAsItExists) {
  SceneObject& holder = scene.CreateObject("Tutorial");
  holder.Add<game::ItemDragSwitch>();
  world.Frame();
  EXPECT_TRUE(game::ItemPointerInteract::IsCanDrag);

  scene.Destroy(holder);
  EXPECT_FALSE(game::ItemPointerInteract::IsCanDrag);
}

// A button that can also be pressed and dragged off, on the canvas.
class ClickOnItemPress : public DragScene, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ClickOnItemPress, RunsItsListOnlyForATapEvenAfterADrag) {
  std::vector<Component*> built;
  SceneObject& button = Element(scene, "Button", canvas, {100, 100}, {0, 0}, true, built);
  auto& click = AttachTo<game::ClickOnItem>(button, built);
  int runs = 0;
  click.onClick.Add([&runs] { ++runs; });
  scene.RunCreatedAndShown(built);
  world.Frame();
  const Vec2 at = ScreenOf(button);

  // A drag first, so that a tap after it must clear what the drag left.
  DragAndRelease(at, {at.x, at.y - 60.0f});
  ASSERT_EQ(runs, 0);
  Send(PointerPhase::Down, at);
  if (GetParam().movement > 0.0f) Send(PointerPhase::Move, {at.x, at.y - GetParam().movement});
  Send(PointerPhase::Up, {at.x, at.y - GetParam().movement});

  EXPECT_EQ(static_cast<std::size_t>(runs), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickOnItemPress,
                         ::testing::Values(PressCase{"APressWithoutMovementIsATap", 0.0f, 1},
                                           PressCase{"APressThatTurnsIntoADragIsNoTap", 60.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainCanvasTest, TheLastCanvasCreatedIsTheMainOneUntilItGoes) {
  tidepaw_test::HeadlessScene scene;
  auto& first = scene.CreateObject("First").Add<game::MainCanvas>();
  EXPECT_EQ(game::MainCanvas::Instance, &first);
  SceneObject& secondObject = scene.CreateObject("Second");
  auto& second = secondObject.Add<game::MainCanvas>();
  EXPECT_EQ(game::MainCanvas::Instance, &second);

  scene.Destroy(first.Object());
  EXPECT_EQ(game::MainCanvas::Instance, &second) << "a canvas that is not the main one cleared it";
  scene.Destroy(secondObject);
  EXPECT_EQ(game::MainCanvas::Instance, nullptr);
}

}  // namespace
}  // namespace game_test
