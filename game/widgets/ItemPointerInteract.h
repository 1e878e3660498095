#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/Event.h"
#include "engine/core/SceneStatic.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/widgets/IconDrag.h"

namespace game {

// The inventory slot's finger handling: a tap runs the slot's click, a drag carries its stack to
// another slot (see ItemAddOnDrag).
class ItemPointerInteract : public IconDrag {
 public:
  // The slot's tap; scene data binds the view's ClickOnItem.
  engine::ActionList onClickEvent;

  // Whether slots may be dragged now; switched by ItemDragSwitch.
  static inline engine::SceneStatic<bool> IsCanDrag{false};
  // Raised with true when an icon leaves its slot and with false when it is back (or gone).
  static inline engine::SceneEvent<bool> OnDragSwitch;

  static void Describe(engine::TypeBuilder<ItemPointerInteract>& type);

 protected:
  void OnTap() override;
  void OnCarryingChanged(bool carrying) override;
};

}  // namespace game
