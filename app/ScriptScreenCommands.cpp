#include "app/ScriptScreenCommands.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiText.h"
#include "game/windows/UIWindowBehaviour.h"

namespace app::script {

CommandRun ExpectActive(Play& play, const Arguments& args) {
  bool wanted = false;
  if (std::string failure = ReadBool(args[1], wanted); !failure.empty()) co_return failure;
  std::string failure;
  engine::SceneObject* object = play.Find(args[0], failure);
  const bool active = object != nullptr && object->IsActiveInScene();
  if (active != wanted)
    co_return object ? std::string(active ? "it is active" : "it is not active") : failure;
  co_return "";
}

CommandRun ExpectNear(Play& play, const Arguments& args) {
  float x = 0.0f, y = 0.0f;
  if (std::string failure = ReadPoint(args, 1, x, y); !failure.empty()) co_return failure;
  std::string failure;
  engine::SceneObject* object = play.Find(args[0], failure);
  if (object == nullptr) co_return failure;
  const engine::Vec3 at = object->WorldPosition();
  // Within a step of the cat's stride: where it stops, not the exact float.
  constexpr float kNear = 0.3f;
  if (std::abs(at.x - x) > kNear || std::abs(at.y - y) > kNear)
    co_return "it is at " + std::to_string(at.x) + " " + std::to_string(at.y);
  co_return "";
}

CommandRun ExpectText(Play& play, const Arguments& args) {
  std::string failure;
  engine::SceneObject* object = play.Find(args[0], failure);
  if (object == nullptr) co_return failure;
  const auto* text = object->Get<engine::UiText>();
  if (text == nullptr) co_return Quoted(args[0]) + " shows no text";
  if (text->ShownText() != args.Rest(1)) co_return "it shows " + Quoted(text->ShownText());
  co_return "";
}

// Opens a window as its opener's button would, for windows a play cannot reach by a tap (a
// window still being built, a test window).
CommandRun OpenWindow(Play& play, const Arguments& args) {
  std::string failure;
  engine::SceneObject* object = play.Find(args[0], failure);
  if (object == nullptr) co_return failure;
  auto* opener = object->Get<game::UIWindowBehaviour>();
  if (opener == nullptr) co_return Quoted(args[0]) + " opens no window (it has no UIWindowBehaviour)";
  if (game::UIWindowBehaviour::IsWindowOpen) co_return "another window is open";
  opener->OpenWindow();
  if (!game::UIWindowBehaviour::IsWindowOpen) co_return "the window did not open";
  co_return "";
}

CommandRun TakeScreenshot(Play& play, const Arguments& args) {
  if (!play.screenshot(args.Rest(0))) co_return "could not be written";
  co_return "";
}

}  // namespace app::script
