#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/PointerHandler.h"
#include "game/craft/CraftItemButton.h"

namespace game {

// Lets a bench cell take a bag slot dropped on it, and any tap on a bag slot while the cell
// exists, that is while a bench window is open.
class CraftOnDropItem : public engine::Component, public engine::PointerHandler {
 public:
  engine::Handle<CraftItemButton> craftButton;

  unsigned HandledPointerKinds() const override { return engine::kDrop; }
  void OnDrop(const engine::PointerEvent& event) override;

  static void Describe(engine::TypeBuilder<CraftOnDropItem>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  void AddOnClick(InventoryItemUI* slot);
};

}  // namespace game
