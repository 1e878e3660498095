#pragma once

#include <string>

#include "engine/core/Vec3.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

// What a finger on the screen would meet: where an object shows, and what would take a press
// meant for it. Shared by the plays' taps and checks and by the layout check, so that they judge
// a place on the screen the same way.
namespace app {

// A box on the screen in pixels, origin top left.
struct ScreenBox {
  float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
  engine::Vec2 Centre() const { return {(left + right) * 0.5f, (top + bottom) * 0.5f}; }
};

// The path a play would write for the object ("Top/Child"), with "[k]" where an earlier sibling
// has its name.
std::string PlayPathOf(engine::Scene& scene, const engine::SceneObject& object);

// Where a finger would press an object: the middle of its interface rect or of its collider,
// else its position.
engine::Vec3 PressPointOf(const engine::SceneObject& object);

// Where the object shows on the screen through the main camera: its interface rect, its
// collider's outline, or its sprite; false when it has none of them or the scene has no camera.
bool ScreenBoxOf(engine::Scene& scene, const engine::SceneObject& object, ScreenBox& box);

// Whether `object` is `tree` or lies inside it.
bool IsWithin(const engine::SceneObject& object, const engine::SceneObject& tree);

// What would take a press at the world point `at` instead of the object, or nullptr when the
// object itself (or something inside it) would, or nothing would: the topmost element that
// catches presses there, or, for a world object when no element does, the collider drawn on top.
const engine::SceneObject* CoverOf(engine::Scene& scene, const engine::SceneObject& object, engine::Vec3 at);

}  // namespace app
