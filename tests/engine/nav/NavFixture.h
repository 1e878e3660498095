#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Collider2D.h"
#include "tests/Frame.h"
#include "tests/HeadlessScene.h"

namespace nav_test {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::NavAgent;
using engine::NavSurface;
using Scene = tidepaw_test::HeadlessScene;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

using tidepaw_test::kFrame;

inline float FlatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

inline void Run(Scene& scene, float seconds) {
  for (float t = 0.0f; t < seconds; t += kFrame) scene.Tick(kFrame);
}

inline bool Arrived(const NavAgent& agent) {
  return agent.Velocity() == Vec3{} &&
         FlatDistance(agent.Object().WorldPosition(), agent.PathEnd()) <= agent.stoppingDistance;
}

// Ticks until the agent stands within its stopping distance of its path's end; false when it has
// not arrived after `seconds`.
inline bool RunUntilArrived(Scene& scene, const NavAgent& agent, float seconds) {
  for (float t = 0.0f; t < seconds; t += kFrame) {
    scene.Tick(kFrame);
    if (Arrived(agent)) return true;
  }
  return false;
}

// An oval of ground: a circle of diameter 1 on an object scaled to the oval's width and height.
inline SceneObject& AddOval(Scene& scene, std::string name, Vec3 center, Vec2 size) {
  SceneObject& object = scene.CreateObject(std::move(name));
  object.SetLocalPosition(center);
  object.SetLocalScale({size.x, size.y, 1.0f});
  object.Add<CircleCollider2D>().walkable = true;
  return object;
}

inline SceneObject& AddBox(Scene& scene, std::string name, Vec3 center, Vec2 size, bool obstacle,
                           float rotation = 0.0f) {
  SceneObject& object = scene.CreateObject(std::move(name));
  object.SetLocalPosition(center);
  object.SetLocalRotation(rotation);
  auto& box = object.Add<BoxCollider2D>();
  box.size = size;
  box.walkable = !obstacle;
  box.navObstacle = obstacle;
  return object;
}

// A walkable plank from one point to another, reaching a little into the ground at both ends.
inline SceneObject& AddBridge(Scene& scene, std::string name, Vec2 from, Vec2 to, float width = 0.9f) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  const float degrees = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
  return AddBox(scene, std::move(name), {(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f, 0.0f},
                {std::hypot(dx, dy), width}, false, degrees);
}

// Island A (4.5 x 3.5 at (-3, 0)) with a box obstacle in its middle, island B (3.6 x 2.3 at
// (3, 0.5)), and a 0.9-wide bridge between them. The surface builds at the first tick.
class IslandsTest : public ::testing::Test {
 protected:
  static constexpr Vec3 kStartOnA{-4.6f, 0.0f, 0.0f};
  static constexpr Vec3 kOnB{3.6f, 0.7f, 0.0f};

  Scene scene;
  SceneObject& islandA = AddOval(scene, "IslandA", {-3.0f, 0.0f, 0.0f}, {4.5f, 3.5f});
  SceneObject& islandB = AddOval(scene, "IslandB", {3.0f, 0.5f, 0.0f}, {3.6f, 2.3f});
  SceneObject& bridge = AddBridge(scene, "Bridge", {-1.2f, 0.1f}, {1.6f, 0.6f});
  SceneObject& house = AddBox(scene, "House", {-3.0f, 0.0f, 0.0f}, {1.0f, 1.4f}, true);
  SceneObject& navObject = scene.CreateObject("Nav");
  NavSurface& surface = navObject.Add<NavSurface>();

  // An agent on its own object; it joins the crowd at the next tick.
  NavAgent& AddAgent(Vec3 at, std::string name = "Cat") {
    SceneObject& object = scene.CreateObject(std::move(name));
    object.SetLocalPosition(at);
    return object.Add<NavAgent>();
  }

  void Run(float seconds) { nav_test::Run(scene, seconds); }
  bool RunUntilArrived(const NavAgent& agent, float seconds) {
    return nav_test::RunUntilArrived(scene, agent, seconds);
  }

  static bool On(const SceneObject& ground, Vec3 point) {
    return ground.Get<Collider2D>()->ContainsWorld(point);
  }
};

}  // namespace nav_test
