#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteView.h"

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
  Island() {
    ground.SetLocalScale({8.0f, 4.0f, 1.0f});
    ground.Add<engine::CircleCollider2D>().walkable = true;
    ground.Add<engine::SpriteView>().sortingOrder = -100;
    tree.SetLocalPosition({1.0f, 0.0f, 0.0f});
    tree.Add<engine::BoxCollider2D>().size = {1.0f, 2.0f};
    tree.Add<engine::SpriteView>().sortingOrder = 1000;
  }

  engine::Scene scene;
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
  tree.Hide();
  EXPECT_EQ(&engine::Physics2D::OverlapPoint(scene, {1.0f, 0.5f, 0.0f})->Object(), &ground);
  ground.Get<engine::CircleCollider2D>()->SetEnabled(false);
  EXPECT_EQ(engine::Physics2D::OverlapPoint(scene, {-2.0f, 0.5f, 0.0f}), nullptr);
}

TEST_F(Island, AScaledCircleIsAnOval) {
  // 8 x 4 world units across: the oval reaches x = 4 but only y = 2.
  EXPECT_NE(engine::Physics2D::OverlapPoint(scene, {-3.9f, 0.0f, 0.0f}), nullptr);
  EXPECT_EQ(engine::Physics2D::OverlapPoint(scene, {0.0f, -2.1f, 0.0f}), nullptr);
}

TEST_F(Island, APressOnAColliderReachesTheHandlersOfItsObjectOnly) {
  auto& treePresses = tree.Add<PressCounter>();
  auto& groundPresses = ground.Add<PressCounter>();
  scene.CreateObject("Camera").Add<engine::Camera>().size = 5.0f;
  engine::Physics2D::Install(scene);
  const engine::Vec2 onTree = engine::Camera::Main->WorldToScreen({1.0f, 0.5f, 0.0f});
  const engine::Vec2 onWater = engine::Camera::Main->WorldToScreen({0.0f, 4.5f, 0.0f});
  auto& input = scene.GetPlatform().input;
  input.Push({0, engine::PointerPhase::Down, onTree.x, onTree.y});
  input.Push({0, engine::PointerPhase::Up, onTree.x, onTree.y});
  input.Push({1, engine::PointerPhase::Down, onWater.x, onWater.y});
  scene.Tick(1.0f / 60.0f);
  EXPECT_EQ(treePresses.presses, 1);
  EXPECT_EQ(groundPresses.presses, 0);
}

TEST(ColliderShape, ATurnedPolygonContainsItsTurnedInsideAndGivesACounterClockwiseOutline) {
  engine::Scene scene;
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
  engine::Scene scene;
  engine::SceneObject& shrunk = scene.CreateObject("Shrunk");
  shrunk.SetLocalPosition({5.0f, 5.0f, 0.0f});
  shrunk.SetLocalScale({0.0f, 1.0f, 1.0f});
  auto& box = shrunk.Add<engine::BoxCollider2D>();
  EXPECT_FALSE(box.ContainsWorld({-40.0f, 5.0f, 0.0f}));
  EXPECT_EQ(engine::Physics2D::OverlapPoint(scene, {5.0f, 5.0f, 0.0f}), nullptr);
}

TEST(ColliderShape, AnOffsetMovesTheShapeOffItsObject) {
  engine::Scene scene;
  auto& box = scene.CreateObject("Crate").Add<engine::BoxCollider2D>();
  box.size = {1.0f, 1.0f};
  box.offset = {0.0f, 0.5f};
  EXPECT_TRUE(box.ContainsWorld({0.0f, 0.9f, 0.0f}));
  EXPECT_FALSE(box.ContainsWorld({0.0f, -0.2f, 0.0f}));
}

}  // namespace
