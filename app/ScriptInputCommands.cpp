#include "app/ScriptInputCommands.h"

#include <string>

#include "app/GameSession.h"
#include "app/ScreenCover.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace app::script {
namespace {

// Where a finger would press the object once the interface is laid out as the press will see it.
engine::Vec3 AimAt(Play& play, const engine::SceneObject& object) {
  play.session.LayOutForPresses();
  return PressPointOf(object);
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
  if (std::string covered = WhatKeepsAPressFrom(play, *object, centre); !covered.empty())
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
