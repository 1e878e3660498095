#include "app/ScriptLayoutCommands.h"

#include <cmath>
#include <string>

#include "app/GameSession.h"
#include "app/ScreenCover.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"

namespace app::script {
namespace {

std::string Pixels(float value) { return std::to_string(std::lround(value)); }

}  // namespace

CommandRun ExpectOnScreen(Play& play, const Arguments& args) {
  std::string failure;
  engine::SceneObject* object = play.Find(args[0], failure);
  if (object == nullptr) co_return failure;
  if (!object->IsActiveInScene()) co_return "it is not shown";
  play.session.LayOutForPresses();
  ScreenBox box;
  if (!ScreenBoxOf(play.Scene(), *object, box)) co_return "it has no rect, collider or sprite to show";
  const engine::Display& display = play.Platform().display;
  // Half a pixel of slack: an element laid out flush with an edge lands a rounding away from it.
  constexpr float kSlack = 0.5f;
  if (box.left < -kSlack || box.top < -kSlack || box.right > display.pixelWidth + kSlack ||
      box.bottom > display.pixelHeight + kSlack)
    co_return "it lies at " + Pixels(box.left) + "," + Pixels(box.top) + " to " + Pixels(box.right) + "," +
        Pixels(box.bottom) + ", not wholly on the " + std::to_string(display.pixelWidth) + "x" +
        std::to_string(display.pixelHeight) + " screen";
  co_return WhatKeepsAPressFrom(play, *object, PressPointOf(*object));
}

}  // namespace app::script
