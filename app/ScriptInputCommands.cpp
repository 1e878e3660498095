#include "app/ScriptInputCommands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace app::script {
namespace {

// Where a finger would press an object: the middle of its interface rect or of its collider,
// else its position.
engine::Vec3 CentreOf(const engine::SceneObject& object) {
  if (const auto* rect = object.Get<engine::UiRect>()) {
    const engine::Box box = rect->LocalBox();
    return object.LocalToWorld({box.x + box.w * 0.5f, box.y + box.h * 0.5f, 0.0f});
  }
  const auto* collider = object.Get<engine::Collider2D>();
  if (const std::vector<engine::Vec2> outline =
          collider ? collider->WorldOutline() : std::vector<engine::Vec2>{};
      !outline.empty()) {
    engine::Vec2 low = outline.front(), high = outline.front();
    for (const engine::Vec2 p : outline) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, 0.0f};
  }
  return object.WorldPosition();
}

// Where a finger would press the object once the interface is laid out as the press will see it.
engine::Vec3 AimAt(Play& play, const engine::SceneObject& object) {
  play.session.LayOutForPresses();
  return CentreOf(object);
}

bool IsWithin(const engine::SceneObject& object, const engine::SceneObject& tree) {
  for (const engine::SceneObject* at = &object; at != nullptr; at = at->Parent())
    if (at == &tree) return true;
  return false;
}

// Why a finger at `centre` would not press the object, or "": the object is not shown, or what
// really takes a press there, the topmost element that catches presses, or for a world object
// the collider drawn on top, is something else, neither the object nor inside it.
std::string WhatKeepsATapFrom(Play& play, const engine::SceneObject& object, engine::Vec3 centre) {
  if (!object.IsActiveInScene()) return "it is not shown";
  engine::Scene& scene = play.Scene();
  const engine::Camera* camera = engine::Camera::Main(scene);
  if (camera == nullptr) return "";
  const engine::Vec2 screen = camera->WorldToScreen(centre);
  const engine::SceneObject* taker = engine::RaycastElements(scene, screen);
  if (taker == nullptr && object.Get<engine::UiRect>() == nullptr)
    if (const engine::Collider2D* collider =
            engine::Physics2D::OverlapPoint(scene, engine::Camera::WorldUnder(scene, screen)))
      taker = &collider->Object();
  if (taker == nullptr || IsWithin(*taker, object)) return "";
  return "it is covered there by " + Quoted(play.PathOf(*taker));
}

// A finger down at one world point, moved in `steps` frames, and up at the other; a frame after
// each sample, so the game sees every one.
CommandRun Press(Play& play, engine::Vec3 world, engine::Vec3 releaseWorld, int steps) {
  const engine::Camera* camera = engine::Camera::Main(play.Scene());
  if (camera == nullptr) co_return "the scene has no camera to aim with";
  const engine::Vec2 from = camera->WorldToScreen(world);
  const engine::Vec2 to = camera->WorldToScreen(releaseWorld);
  play.Platform().input.Push({0, engine::PointerPhase::Down, from.x, from.y});
  co_await Frames{1};
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    play.Platform().input.Push(
        {0, engine::PointerPhase::Move, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    co_await Frames{1};
  }
  play.Platform().input.Push({0, engine::PointerPhase::Up, to.x, to.y});
  co_await Frames{1};
  co_return "";
}

}  // namespace

CommandRun Tap(Play& play, const Arguments& args) {
  std::string failure;
  engine::SceneObject* object = play.Find(args[0], failure);
  if (object == nullptr) return Finished(failure);
  const engine::Vec3 centre = AimAt(play, *object);
  if (std::string covered = WhatKeepsATapFrom(play, *object, centre); !covered.empty())
    return Finished(covered);
  return Press(play, centre, centre, 0);
}

CommandRun TapAt(Play& play, const Arguments& args) {
  float x = 0.0f, y = 0.0f;
  if (std::string failure = ReadPoint(args, 0, x, y); !failure.empty()) return Finished(failure);
  return Press(play, {x, y, 0.0f}, {x, y, 0.0f}, 0);
}

CommandRun Drag(Play& play, const Arguments& args) {
  std::string failure;
  engine::SceneObject* from = play.Find(args[0], failure);
  if (from == nullptr) return Finished(failure);
  engine::SceneObject* to = play.Find(args[1], failure);
  if (to == nullptr) return Finished(failure);
  return Press(play, AimAt(play, *from), AimAt(play, *to), 12);
}

}  // namespace app::script
