#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "game/world/CameraFollow.h"
#include "tests/HeadlessScene.h"

namespace game_test {
namespace {

using engine::Vec3;

// A camera of size 5 on the 540 x 960 display (half-width 2.8125) that follows a cat over a world
// 20 wide and 12 high.
class FollowedCat : public ::testing::Test {
 protected:
  FollowedCat() {
    engine::SceneObject& eye = scene.CreateObject("Camera");
    camera = &eye.Add<engine::Camera>();
    follow = &eye.Add<game::CameraFollow>();
    follow->target = &cat;
    follow->boundsMin = {-10.0f, -6.0f};
    follow->boundsMax = {10.0f, 6.0f};
  }

  Vec3 Eye() const { return camera->Object().WorldPosition(); }
  // Leaves out z, so the camera's depth plays no part in the comparisons.
  static float Distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

  tidepaw_test::HeadlessScene scene;
  // Must stay below scene, which creates the object and has to be initialised first.
  engine::SceneObject& cat = scene.CreateObject("Cat");
  engine::Camera* camera = nullptr;
  game::CameraFollow* follow = nullptr;
};

struct ClampCase {
  const char* name;
  Vec3 cat;
  Vec3 eye;
};

// The centre may go as far as the bounds less half the view: 10 - 2.8125 = 7.1875 either way in x,
// and 6 - 5 = 1 in y.
TEST_F(FollowedCat, TheViewCentresOnTheCatButNeverShowsPastTheWorldsEdges) {
  camera->size = 5.0f;
  const float halfWidth = camera->HalfWidth();
  const std::vector<ClampCase> cases = {
      {"in the middle", {1.0f, 0.5f, 0.0f}, {1.0f, 0.5f, 0.0f}},
      {"at the east shore", {9.5f, 0.0f, 0.0f}, {10.0f - halfWidth, 0.0f, 0.0f}},
      {"at the south west corner", {-9.0f, -5.5f, 0.0f}, {-10.0f + halfWidth, -1.0f, 0.0f}},
      {"far out of the world", {50.0f, 50.0f, 0.0f}, {10.0f - halfWidth, 1.0f, 0.0f}},
  };
  for (const ClampCase& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_LT(Distance(follow->ClampedCentre(row.cat), row.eye), 1e-4f);
  }
}

// At size 8 the view is 9 wide and 16 high, over a world of 6 by 12. Neither axis has room to
// clamp, so x rests at (-2 + 4) / 2 = 1 and y at 0, wherever the cat is.
TEST_F(FollowedCat, AnAxisWhereTheWorldIsNarrowerThanTheViewStaysOnTheWorldsMiddle) {
  camera->size = 8.0f;
  follow->boundsMin = {-2.0f, -6.0f};
  follow->boundsMax = {4.0f, 6.0f};
  const Vec3 eye = follow->ClampedCentre({3.5f, 5.0f, 0.0f});
  EXPECT_FLOAT_EQ(eye.x, 1.0f);
  EXPECT_FLOAT_EQ(eye.y, 0.0f);
}

TEST_F(FollowedCat, TheCameraStartsOnTheCatAndThenGlidesAfterIt) {
  camera->size = 5.0f;
  cat.SetLocalPosition({-3.0f, -1.0f, 0.0f});
  scene.Tick(1.0f / 60.0f);
  EXPECT_LT(Distance(Eye(), {-3.0f, -1.0f, 0.0f}), 1e-4f) << "no glide in from the origin at the start";

  cat.SetLocalPosition({3.0f, 1.0f, 0.0f});
  scene.Tick(1.0f / 60.0f);
  const Vec3 moving = Eye();
  // One frame has to move the camera, but by less than half the way to the cat.
  EXPECT_GT(moving.x, -3.0f);
  EXPECT_LT(moving.x, 0.0f);
  for (int frame = 0; frame < 180; ++frame) scene.Tick(1.0f / 60.0f);
  EXPECT_LT(Distance(Eye(), {3.0f, 1.0f, 0.0f}), 0.01f);
}

// Half a second, equal to smoothTime, is run as 30 frames and then as 15. Both must cover 1 - 1/e
// of the 4 units, about 2.53.
TEST_F(FollowedCat, TheGlideCoversTheSameWayAtAnyFrameRate) {
  camera->size = 5.0f;
  follow->smoothTime = 0.5f;
  scene.Tick(1.0f / 60.0f);
  cat.SetLocalPosition({4.0f, 0.0f, 0.0f});
  for (int frame = 0; frame < 30; ++frame) scene.Tick(1.0f / 60.0f);
  const float at60 = Eye().x;

  engine::SceneObject& eye = camera->Object();
  eye.SetLocalPosition({});
  cat.SetLocalPosition({});
  // Restarts the follower with the cat at the origin, so the second run begins from the same state
  // as the first.
  follow->Snap();
  cat.SetLocalPosition({4.0f, 0.0f, 0.0f});
  for (int frame = 0; frame < 15; ++frame) scene.Tick(1.0f / 30.0f);
  EXPECT_NEAR(Eye().x, at60, 1e-3f);
  EXPECT_NEAR(at60, 4.0f * (1.0f - std::exp(-1.0f)), 1e-3f);
}

// With the interface over the top fifth and the bottom tenth of the screen, the cat is held in the
// middle of the rest, and what shows of the world between the bands stays within its edges.
TEST_F(FollowedCat, TheCatIsHeldInTheMiddleOfTheWorldTheInterfaceLeavesVisible) {
  camera->size = 5.0f;
  camera->coveredTop = 0.2f;
  camera->coveredBottom = 0.1f;
  // The visible world is 7 high and its middle lies 0.5 under the camera's centre.
  const std::vector<ClampCase> cases = {
      {"in the middle", {1.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 0.0f}},
      {"at the south shore", {0.0f, -5.5f, 0.0f}, {0.0f, -2.0f, 0.0f}},
      {"at the north shore", {0.0f, 5.5f, 0.0f}, {0.0f, 3.0f, 0.0f}},
  };
  for (const ClampCase& row : cases) {
    SCOPED_TRACE(row.name);
    const Vec3 eye = follow->ClampedCentre(row.cat);
    EXPECT_LT(Distance(eye, row.eye), 1e-4f);
    camera->Object().SetLocalPosition(eye);
    const engine::WorldBox visible = camera->VisibleWorld();
    EXPECT_GE(visible.min.y, follow->boundsMin.y - 1e-4f);
    EXPECT_LE(visible.max.y, follow->boundsMax.y + 1e-4f);
    EXPECT_GT(row.cat.y, visible.min.y) << "the cat is not under the bag";
    EXPECT_LT(row.cat.y, visible.max.y) << "the cat is not under the top band";
  }
}

// A newly bought island is shown while its opening plays, then the camera goes back to the cat.
TEST_F(FollowedCat, AVisitHoldsThePointInViewForItsTimeThenTheCameraReturnsToTheCat) {
  camera->size = 5.0f;
  cat.SetLocalPosition({-3.0f, -1.0f, 0.0f});
  scene.Tick(1.0f / 60.0f);
  follow->Visit({4.0f, 0.5f, 0.0f}, 2.0f);
  for (int frame = 0; frame < 110; ++frame) scene.Tick(1.0f / 60.0f);
  EXPECT_LT(Distance(Eye(), {4.0f, 0.5f, 0.0f}), 0.05f) << "on the island before the time is up";
  for (int frame = 0; frame < 180; ++frame) scene.Tick(1.0f / 60.0f);
  EXPECT_LT(Distance(Eye(), {-3.0f, -1.0f, 0.0f}), 0.05f) << "back on the cat";
}

}  // namespace
}  // namespace game_test
