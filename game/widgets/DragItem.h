#pragma once

#include "engine/data/TypeBuilderFwd.h"
#include "game/widgets/IconDrag.h"

namespace game {

// A view whose icon can be carried around but drops nowhere: no slot takes it, so nothing changes
// hands. A tap only writes a line to the debug log.
class DragItem : public IconDrag {
 public:
  // Kept for scene data; nothing reads it.
  bool isCanDrag = false;

  static void Describe(engine::TypeBuilder<DragItem>& type);

 protected:
  void OnTap() override;
};

}  // namespace game
