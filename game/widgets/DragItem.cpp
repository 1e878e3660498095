#include "game/widgets/DragItem.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"

namespace game {

void DragItem::OnTap() { engine::Log::Debug("Drag"); }

void DragItem::Describe(engine::TypeBuilder<DragItem>& type) {
  type.Base<IconDrag>().Field("isCanDrag", &DragItem::isCanDrag);
}

}  // namespace game
