#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

class EnergyPanel;
class ItemContainer;

// Bounces the tray button of the slot that received food, once the panel's redraw has made it.
class EnergyPanelBounceAnimation : public engine::Component {
 public:
  engine::Handle<EnergyPanel> energyPanel;

  static void Describe(engine::TypeBuilder<EnergyPanelBounceAnimation>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  void BounceAnimation(int slot);
  engine::Routine BounceWait(int slot);

  // The tray subscribed to, kept so that the handler leaves exactly that one.
  engine::Handle<ItemContainer> subscribed_;
};

}  // namespace game
