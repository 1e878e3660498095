#include "game/windows/KeyboardControl.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Platform.h"

namespace game {

void KeyboardControl::Update() {
  // A copy: a key's answer may open a window, whose components must not see this frame's list change.
  const std::vector<engine::KeyPress> keys = GetScene().GetPlatform().input.FrameKeys();
  for (const engine::KeyPress& press : keys) Press(press);
}

void KeyboardControl::Press(const engine::KeyPress& press) {
  UIWindowBehaviour* open = UIWindowBehaviour::OpenOne();
  if (press.key == engine::Key::F11 || (press.key == engine::Key::Enter && press.alt)) {
    engine::WindowModes& window = GetScene().GetPlatform().Window();
    window.SetFullscreen(!window.IsFullscreen());
    return;
  }
  if (press.key == engine::Key::Escape) {
    if (open != nullptr)
      open->CloseWindow();
    else if (settingsWindow && !UIWindowBehaviour::IsWindowOpen)
      settingsWindow->OpenWindow();
    return;
  }
  if (press.key == engine::Key::Enter && open != nullptr && open->mainButton) open->mainButton->Click();
}

void KeyboardControl::Describe(engine::TypeBuilder<KeyboardControl>& type) {
  type.Field("settingsWindow", &KeyboardControl::settingsWindow);
}

}  // namespace game
