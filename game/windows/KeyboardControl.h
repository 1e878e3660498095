#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/platform/Keys.h"
#include "game/windows/UIWindowBehaviour.h"

namespace game {

// The keyboard, for players at a desktop: Escape closes the window that is open, and with none
// open it opens the settings; Enter presses the open window's main button; F11 and Alt+Enter
// switch fullscreen on and off.
class KeyboardControl : public engine::Component {
 public:
  // What Escape opens when no window is open (the gear's window behaviour).
  engine::Handle<UIWindowBehaviour> settingsWindow;

  // Answers one key as a press of it would.
  void Press(const engine::KeyPress& press);

  static void Describe(engine::TypeBuilder<KeyboardControl>& type);

 protected:
  void Update() override;
};

}  // namespace game
