#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/PressRouting.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteView.h"
#include "engine/ui/FramePresses.h"
#include "tests/HeadlessScene.h"

namespace {

using engine::Vec3;

// Counts the presses its object's collider receives.
class PressCounter : public engine::Component, public engine::ColliderPressHandler {
 public:
  int presses = 0;
  void OnColliderPressed() override { ++presses; }
};

// An island of ground with a tree standing on it, drawn above it, and water around.
class Island : public ::testing::Test {
 protected:
  // The tree's box covers x from 0.5 to 1.5 and y from -1 to 1, wholly inside the ground's oval. A
  // point such as (1, 0.5) therefore lies in both shapes, and the sorting orders decide between
  // them.
  Island() {
    ground.SetLocalScale({8.0f, 4.0f, 1.0f});
    ground.Add<engine::CircleCollider2D>().walkable = true;
    ground.Add<engine::SpriteView>().sortingOrder = -100;
    tree.SetLocalPosition({1.0f, 0.0f, 0.0f});
    tree.Add<engine::BoxCollider2D>().size = {1.0f, 2.0f};
    tree.Add<engine::SpriteView>().sortingOrder = 1000;
  }

  tidepaw_test::HeadlessScene scene;
  engine::SceneObject& ground = scene.CreateObject("Ground");
  engine::SceneObject& tree = scene.CreateObject("Tree");
};

TEST_F(Island, APointAnswersTheColliderDrawnOnTopAndTheGroundOnlyWhereNothingCoversIt) {
  EXPECT_EQ(&engine::Physics2D::OverlapPoint(scene, {1.0f, 0.5f, 0.0f})->Object(), &tree);
  EXPECT_EQ(&engine::Physics2D::OverlapPoint(scene, {-2.0f, 0.5f, 0.0f})->Object(), &ground);
  EXPECT_EQ(engine::Physics2D::OverlapPoint(scene, {0.0f, 2.5f, 0.0f}), nullptr);
}

TEST_F(Island, TheDrawingOrderDecidesNotTheSceneOrder) {
  // The tree was made after the ground; sent below it, the ground wins where both lie.
  tree.Get<engine::SpriteView>()->sortingOrder = -200;
  EXPECT_EQ(&engine::Physics2D::OverlapPoint(scene, {1.0f, 0.5f, 0.0f})->Object(), &ground);
}

TEST_F(Island, AHiddenOrDisabledColliderCatchesNothing) {
  // Hiding acts on the whole object, disabling on a single component; either one must take the
  // collider out of the query.
  tree.Hide();
  EXPECT_EQ(&engine::Physics2D::OverlapPoint(scene, {1.0f, 0.5f, 0.0f})->Object(), &ground);
  ground.Get<engine::CircleCollider2D>()->SetEnabled(false);
  EXPECT_EQ(engine::Physics2D::OverlapPoint(scene, {-2.0f, 0.5f, 0.0f}), nullptr);
}

TEST_F(Island, AScaledCircleIsAnOval) {
  // 8 x 4 world units across: the oval reaches x = 4 but only y = 2.
  EXPECT_NE(engine::Physics2D::OverlapPoint(scene, {-3.9f, 0.0f, 0.0f}), nullptr);
  // A circle scaled evenly to radius 4 would contain this point, so the y scale must count
  // separately.
  EXPECT_EQ(engine::Physics2D::OverlapPoint(scene, {0.0f, -2.1f, 0.0f}), nullptr);
}

TEST_F(Island, APressOnAColliderReachesTheHandlersOfItsObjectOnly) {
  auto& treePresses = tree.Add<PressCounter>();
  auto& groundPresses = ground.Add<PressCounter>();
  scene.CreateObject("Camera").Add<engine::Camera>().size = 5.0f;
  engine::PressRouting::Install(scene);
  const engine::Vec2 onTree = engine::Camera::Main(scene)->WorldToScreen({1.0f, 0.5f, 0.0f});
  const engine::Vec2 onWater = engine::Camera::Main(scene)->WorldToScreen({0.0f, 4.5f, 0.0f});
  auto& input = scene.GetPlatform().input;
  input.Push({0, engine::PointerPhase::Down, onTree.x, onTree.y});
  input.Push({0, engine::PointerPhase::Up, onTree.x, onTree.y});
  input.Push({1, engine::PointerPhase::Down, onWater.x, onWater.y});
  scene.Tick(1.0f / 60.0f);
  EXPECT_EQ(treePresses.presses, 1);
  EXPECT_EQ(groundPresses.presses, 0);
}

// Destroys itself, or its object, when pressed; counts first, into a count that outlives it.
class DestroyingOnPress : public engine::Component, public engine::ColliderPressHandler {
 public:
  explicit DestroyingOnPress(int& presses) : presses_(presses) {}
  bool wholeObject = false;
  // Destroys from inside the callback, while the press is still being handed from one handler to
  // the next.
  void OnColliderPressed() override {
    ++presses_;
    if (wholeObject)
      GetScene().Destroy(Object());
    else
      GetScene().Destroy(*this);
  }

 private:
  int& presses_;
};

TEST_F(Island, APressHandlerThatDestroysItselfLeavesTheNextHandlerItsPress) {
  int leaving = 0;
  tree.Add<DestroyingOnPress>(leaving);
  auto& after = tree.Add<PressCounter>();
  auto& last = tree.Add<PressCounter>();
  scene.CreateObject("Camera").Add<engine::Camera>().size = 5.0f;
  engine::PressRouting::Install(scene);
  const engine::Vec2 onTree = engine::Camera::Main(scene)->WorldToScreen({1.0f, 0.5f, 0.0f});
  scene.GetPlatform().input.Push({0, engine::PointerPhase::Down, onTree.x, onTree.y});
  scene.Tick(1.0f / 60.0f);
  EXPECT_EQ(leaving, 1);
  EXPECT_EQ(after.presses, 1);
  EXPECT_EQ(last.presses, 1);
}

TEST_F(Island, AHandlerThatDestroysTheObjectEndsThePressForTheRestOfIt) {
  // Counts that outlive the tree, whose memory goes with the frame.
  int before = 0, destroying = 0, after = 0;
  tree.Add<DestroyingOnPress>(before).wholeObject = false;
  tree.Add<DestroyingOnPress>(destroying).wholeObject = true;
  tree.Add<DestroyingOnPress>(after);
  scene.CreateObject("Camera").Add<engine::Camera>().size = 5.0f;
  engine::PressRouting::Install(scene);
  const engine::Vec2 onTree = engine::Camera::Main(scene)->WorldToScreen({1.0f, 0.5f, 0.0f});
  scene.GetPlatform().input.Push({0, engine::PointerPhase::Down, onTree.x, onTree.y});
  scene.Tick(1.0f / 60.0f);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(destroying, 1);
  EXPECT_EQ(after, 0) << "a component destroyed with its object hears nothing";
}

TEST_F(Island, ThisFramesPressesHoldWhatEachPointerCameDownOnFoundOnce) {
  scene.CreateObject("Camera").Add<engine::Camera>().size = 5.0f;
  engine::PressRouting::Install(scene);
  engine::Camera& camera = *engine::Camera::Main(scene);
  const engine::Vec2 onTree = camera.WorldToScreen({1.0f, 0.5f, 0.0f});
  const engine::Vec2 onWater = camera.WorldToScreen({0.0f, 4.5f, 0.0f});
  auto& input = scene.GetPlatform().input;
  input.Push({3, engine::PointerPhase::Down, onWater.x, onWater.y});
  input.Push({4, engine::PointerPhase::Down, onTree.x, onTree.y});
  scene.Tick(1.0f / 60.0f);
  const auto& presses = engine::FramePresses::Of(scene);
  ASSERT_EQ(presses.size(), 2u);
  EXPECT_EQ(presses[0].pointerId, 3);
  EXPECT_EQ(presses[0].collider.Get(), nullptr);
  EXPECT_EQ(&presses[1].collider->Object(), &tree);
  EXPECT_NEAR(presses[1].world.x, 1.0f, 1e-4f);
  EXPECT_NEAR(presses[1].world.y, 0.5f, 1e-4f);
  EXPECT_EQ(engine::FramePresses::Find(scene, 4), &presses[1]);
  EXPECT_EQ(engine::FramePresses::Find(scene, 0), nullptr);
  // The hit stays what it was at the input step, even if the tree moves away later in the frame.
  tree.SetLocalPosition({-50.0f, 0.0f, 0.0f});
  EXPECT_EQ(&engine::FramePresses::Of(scene)[1].collider->Object(), &tree);
  scene.Tick(1.0f / 60.0f);
  EXPECT_TRUE(engine::FramePresses::Of(scene).empty()) << "the next frame has no presses of its own";
}

TEST(ColliderShape, ATurnedPolygonContainsItsTurnedInsideAndGivesACounterClockwiseOutline) {
  tidepaw_test::HeadlessScene scene;
  engine::SceneObject& plank = scene.CreateObject("Plank");
  plank.SetLocalRotation(90.0f);
  plank.SetLocalPosition({5.0f, 0.0f, 0.0f});
  // A clockwise 4 x 1 strip along x; turned, it runs along y.
  auto& polygon = plank.Add<engine::PolygonCollider2D>();
  polygon.points = {{-2.0f, 0.5f}, {2.0f, 0.5f}, {2.0f, -0.5f}, {-2.0f, -0.5f}};
  EXPECT_TRUE(polygon.ContainsWorld({5.0f, 1.8f, 0.0f}));
  EXPECT_FALSE(polygon.ContainsWorld({6.8f, 0.0f, 0.0f}));

  const std::vector<engine::Vec2> outline = polygon.WorldOutline();
  float twiceArea = 0.0f;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const engine::Vec2 a = outline[i];
    const engine::Vec2 b = outline[(i + 1) % outline.size()];
    twiceArea += a.x * b.y - b.x * a.y;
  }
  EXPECT_NEAR(twiceArea, 8.0f, 1e-3f);
}

TEST(ColliderShape, AColliderSquashedToNothingContainsNoPoint) {
  tidepaw_test::HeadlessScene scene;
  engine::SceneObject& shrunk = scene.CreateObject("Shrunk");
  shrunk.SetLocalPosition({5.0f, 5.0f, 0.0f});
  shrunk.SetLocalScale({0.0f, 1.0f, 1.0f});
  auto& box = shrunk.Add<engine::BoxCollider2D>();
  EXPECT_FALSE(box.ContainsWorld({-40.0f, 5.0f, 0.0f}));
  EXPECT_EQ(engine::Physics2D::OverlapPoint(scene, {5.0f, 5.0f, 0.0f}), nullptr);
}

TEST(ColliderShape, AnOffsetMovesTheShapeOffItsObject) {
  tidepaw_test::HeadlessScene scene;
  auto& box = scene.CreateObject("Crate").Add<engine::BoxCollider2D>();
  box.size = {1.0f, 1.0f};
  box.offset = {0.0f, 0.5f};
  EXPECT_TRUE(box.ContainsWorld({0.0f, 0.9f, 0.0f}));
  EXPECT_FALSE(box.ContainsWorld({0.0f, -0.2f, 0.0f}));
}

}  // namespace
