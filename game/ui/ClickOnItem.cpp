#include "game/ui/ClickOnItem.h"

namespace game {

void ClickOnItem::OnPointerUp(const engine::PointerEvent&) {
  if (isClick) onClick.Invoke();
}

}  // namespace game
