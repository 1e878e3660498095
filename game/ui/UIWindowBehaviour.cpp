#include "game/ui/UIWindowBehaviour.h"

#include "engine/data/TypeRegistry.h"
#include "game/character/AIMover.h"

namespace game {

void UIWindowBehaviour::SetOpen(bool open) {
  IsWindowOpen = open;
  if (AIMover::Instance != nullptr) AIMover::Instance->MoveSwitcher(!open);
}

void UIWindowBehaviour::Describe(engine::TypeBuilder<UIWindowBehaviour>&) {}

}  // namespace game
