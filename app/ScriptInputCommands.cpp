#include "app/ScriptInputCommands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"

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
  return Press(play, CentreOf(*object), CentreOf(*object), 0);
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
  return Press(play, CentreOf(*from), CentreOf(*to), 12);
}

}  // namespace app::script
