#include "game/ui/DragItem.h"

#include "engine/core/Log.h"

namespace game {

void DragItem::OnTap() { engine::Log::Info("Drag"); }

}  // namespace game
