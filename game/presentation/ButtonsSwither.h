#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiButton.h"

namespace game {

// A row of buttons meant to be switched between. Nothing switches yet: the row and its choice
// are kept so scene data that carries them loads, and ChooseButton does nothing.
class ButtonsSwither : public engine::Component {
 public:
  std::vector<engine::Handle<engine::UiButton>> buttons;

  void ChooseButton() {}

  static void Describe(engine::TypeBuilder<ButtonsSwither>& type);
};

}  // namespace game
