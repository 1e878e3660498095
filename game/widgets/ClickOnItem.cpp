#include "game/widgets/ClickOnItem.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void ClickOnItem::OnPointerUp(const engine::PointerEvent&) {
  if (isClick) onClick.Invoke();
}

void ClickOnItem::Describe(engine::TypeBuilder<ClickOnItem>& type) {
  type.Field("onClick", &ClickOnItem::onClick);
}

}  // namespace game
