#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteView.h"
#include "game/presentation/CameraHorizontalLock.h"
#include "game/presentation/SpriteSorter.h"
#include "tests/HeadlessScene.h"

namespace game_test {
namespace {

using engine::SceneObject;
using engine::Vec3;

struct LockCase {
  const char* name;
  int pixelWidth;
  int pixelHeight;
  float minimal;
  float size;
};

// GoogleTest finds this through the argument's namespace, so it has to stay next to LockCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const LockCase& c, std::ostream* out) { *out << c.name; }

class CameraLock : public ::testing::TestWithParam<LockCase> {};

TEST_P(CameraLock, ZoomsOutUntilTheMinimalWidthShowsAndNeverZoomsIn) {
  const LockCase& c = GetParam();
  tidepaw_test::HeadlessScene scene;
  scene.GetPlatform().display.pixelWidth = c.pixelWidth;
  scene.GetPlatform().display.pixelHeight = c.pixelHeight;
  auto& camera = scene.CreateObject("Camera").Add<engine::Camera>();
  auto& lock = scene.CreateObject("Lock").Add<game::CameraHorizontalLock>();
  lock.mainCamera = &camera;
  lock.minimalHorizontalSize = c.minimal;

  scene.Tick(0.02f);

  EXPECT_NEAR(camera.size, c.size, 1e-4f);
}

// The visible half width is size times width / height. At 540 x 960 the aspect is 0.5625, so the
// starting size 5 shows 2.8125: a minimum of 4 needs 4 / 0.5625 = 7.11, while 2 and 2.8125 already
// fit. At 960 x 540 the same size shows about 8.9.
INSTANTIATE_TEST_SUITE_P(Cases, CameraLock,
                         ::testing::Values(LockCase{"ANarrowPortraitScreenZoomsOutToTheMinimum", 540, 960,
                                                    4.0f, 4.0f / 0.5625f},
                                           LockCase{"APortraitScreenWideEnoughStays", 540, 960, 2.0f, 5.0f},
                                           LockCase{"AMinimumExactlyMetStays", 540, 960, 2.8125f, 5.0f},
                                           LockCase{"ALandscapeScreenStays", 960, 540, 4.0f, 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraLock, FitsOnlyOnceSoALaterResizeKeepsTheSizeAndAnUnsetCameraMeansTheMainOne) {
  tidepaw_test::HeadlessScene scene;
  auto& camera = scene.CreateObject("Camera").Add<engine::Camera>();
  scene.CreateObject("Lock").Add<game::CameraHorizontalLock>().minimalHorizontalSize = 4.0f;
  scene.Tick(0.02f);
  ASSERT_NEAR(camera.size, 7.1111f, 1e-3f);

  scene.GetPlatform().display.pixelWidth = 270;
  scene.Tick(0.02f);

  EXPECT_NEAR(camera.size, 7.1111f, 1e-3f);
}

struct SortCase {
  const char* name;
  int base;
  float offset;
  float height;
  int order;
};

void PrintTo(const SortCase& c, std::ostream* out) { *out << c.name; }

class SpriteSorterOrder : public ::testing::TestWithParam<SortCase> {};

TEST_P(SpriteSorterOrder, GivesLowerThingsHigherOrdersTruncatingTheWholeSumTowardZero) {
  const SortCase& c = GetParam();
  tidepaw_test::HeadlessScene scene;
  SceneObject& holder = scene.CreateObject("Holder");
  holder.SetLocalPosition({0.0f, 1.0f, 0.0f});
  SceneObject& object = scene.CreateObject("Thing", &holder);
  object.SetLocalPosition({3.0f, c.height - 1.0f, 0.0f});
  auto& view = object.Add<engine::SpriteView>();
  auto& sorter = object.Add<game::SpriteSorter>();
  sorter.sortingOrderBase = c.base;
  sorter.offset = c.offset;

  scene.Tick(0.02f);

  EXPECT_EQ(view.sortingOrder, c.order);
}

// The order is base - (height - offset) * 10, cut to an integer at the very end. For the first
// case that is 100 - 1.85 * 10 = 81.5, so 81; cutting the product to 18 first would give 82. In
// the last case -0.5 becomes 0, where rounding down would give -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteSorterOrder,
    ::testing::Values(SortCase{"TheWholeSumIsTruncatedNotTheProductAlone", 100, 0.5f, 2.35f, 81},
                      SortCase{"BelowTheOffsetCountsUp", 100, 0.5f, -1.0f, 115},
                      SortCase{"AtTheOffsetIsTheBase", 50000, 0.0f, 0.0f, 50000},
                      SortCase{"TheDefaultBaseLeavesRoomAbove", 50000, 0.0f, 1.25f, 49987},
                      SortCase{"TheDefaultBaseLeavesRoomBelow", 50000, 0.0f, -1.25f, 50012},
                      SortCase{"JustAboveTheOffsetTruncatesTowardZeroNotDown", 0, 0.0f, 0.05f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Moves its object to a new height in every Update, like the walking cat.
class Climber : public engine::Component {
 public:
  float step = 0.0f;

 protected:
  void Update() override { Object().SetLocalPosition(Object().LocalPosition() + Vec3{0.0f, step, 0.0f}); }
};

class SpriteSorterRun : public ::testing::Test {
 protected:
  SpriteSorterRun() {
    view = &thing.Add<engine::SpriteView>();
    climber = &thing.Add<Climber>();
    climber->step = 1.0f;
    sorter = &thing.Add<game::SpriteSorter>();
    sorter->sortingOrderBase = 100;
  }

  tidepaw_test::HeadlessScene scene;
  SceneObject& thing = scene.CreateObject("Thing");
  engine::SpriteView* view = nullptr;
  Climber* climber = nullptr;
  game::SpriteSorter* sorter = nullptr;
};

TEST_F(SpriteSorterRun, SortsAfterTheFrameMovedTheObjectAndAgainInEveryFrame) {
  scene.Tick(0.02f);
  // The climber lifts the object to height 1 within this tick, which gives 100 - 10 = 90. Sorting
  // before the move would still give 100.
  EXPECT_EQ(view->sortingOrder, 90);
  scene.Tick(0.02f);
  EXPECT_EQ(view->sortingOrder, 80);
}

TEST_F(SpriteSorterRun, RunOnlyOnceSortsOnceRemovesItselfAndTheOrderStays) {
  sorter->runOnlyOnce = true;
  // The sorter is destroyed during the tick, so a handle is used to watch it; the raw sorter
  // pointer must not be followed afterwards.
  const engine::Handle<game::SpriteSorter> handle(sorter);

  scene.Tick(0.02f);
  EXPECT_EQ(view->sortingOrder, 90);
  EXPECT_FALSE(handle);
  EXPECT_EQ(thing.Get<game::SpriteSorter>(), nullptr);

  scene.Tick(0.02f);
  // The object has climbed to height 2 by now, so a sorter still at work would have written 80.
  EXPECT_EQ(view->sortingOrder, 90);
}

TEST_F(SpriteSorterRun, AGivenRendererIsSortedInsteadOfTheOneOnTheObject) {
  SceneObject& shadow = scene.CreateObject("Shadow");
  auto& other = shadow.Add<engine::SpriteView>();
  other.sortingOrder = 7;
  sorter->rendererOnObject = &other;
  view->sortingOrder = 3;

  scene.Tick(0.02f);

  // The height comes from the object that carries the sorter, now at 1. Shadow itself was never
  // moved, and its own height would have given 100.
  EXPECT_EQ(other.sortingOrder, 90);
  EXPECT_EQ(view->sortingOrder, 3);
}

}  // namespace
}  // namespace game_test
