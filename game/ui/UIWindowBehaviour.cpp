#include "game/ui/UIWindowBehaviour.h"

#include "engine/data/TypeRegistry.h"
#include "game/character/AIMover.h"
#include "game/ui/DeleteButton.h"

namespace game {

void UIWindowBehaviour::SetOpen(bool open) {
  IsWindowOpen = open;
  if (AIMover::Instance != nullptr) AIMover::Instance->MoveSwitcher(!open);
  // Shaking slots under a window would throw stacks away at a tap meant for something else.
  if (open && DeleteButton::Instance != nullptr) DeleteButton::Instance->DeleteModeOff();
}

void UIWindowBehaviour::Describe(engine::TypeBuilder<UIWindowBehaviour>&) {}

}  // namespace game
