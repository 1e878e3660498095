#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

class InventoryItemUI;

// The shortcut into the energy panel: a tap on food in the bag, while no window is open, opens
// the panel and puts as much of that food on the tray as the cat can still eat. It must be active
// whenever bag slots can be tapped.
class EnergyPanelOpen : public engine::Component {
 public:
  // Opens the energy panel window within the same call (the window mechanism does).
  engine::ActionList openEnergyPanel;

  static void Describe(engine::TypeBuilder<EnergyPanelOpen>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  void OpenEnergyPanel(InventoryItemUI* itemUI);
  // The new panel is first activated in the frame it opened; one frame later it has read its tray.
  engine::Routine ItemTakeTimer(engine::Handle<InventoryItemUI> itemUI);

  bool subscribed_ = false;
};

}  // namespace game
