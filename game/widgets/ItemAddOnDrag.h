#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/PointerHandler.h"
#include "game/widgets/InventoryItemUI.h"

namespace game {

// Makes a slot view take the stack of another slot dropped on it.
class ItemAddOnDrag : public engine::Component, public engine::PointerHandler {
 public:
  engine::Handle<InventoryItemUI> itemUI;

  unsigned HandledPointerKinds() const override { return engine::kDrop; }
  void OnDrop(const engine::PointerEvent& event) override;

  static void Describe(engine::TypeBuilder<ItemAddOnDrag>& type);
};

}  // namespace game
