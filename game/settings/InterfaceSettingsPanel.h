#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiText.h"

namespace game {

// The interface rows of the settings window: the interface size button, which steps through 100,
// 125 and 150 percent and shows the size in use, and the reduced motion and left-handed switches.
// Each change goes to InterfaceSettings, which stores it and applies it at once.
class InterfaceSettingsPanel : public engine::Component {
 public:
  engine::Handle<engine::UiText> uiScaleText;
  // Show each switch's state; run on every refresh of the panel.
  engine::ActionList onReducedMotionOn;
  engine::ActionList onReducedMotionOff;
  engine::ActionList onLeftHandedOn;
  engine::ActionList onLeftHandedOff;

  void NextUiScale();
  void ReducedMotionOn() { SwitchReducedMotion(true); }
  void ReducedMotionOff() { SwitchReducedMotion(false); }
  void LeftHandedOn() { SwitchLeftHanded(true); }
  void LeftHandedOff() { SwitchLeftHanded(false); }
  void UpdatePanel();

  static void Describe(engine::TypeBuilder<InterfaceSettingsPanel>& type);

 protected:
  void OnFirstActivated() override { UpdatePanel(); }

 private:
  void SwitchReducedMotion(bool on);
  void SwitchLeftHanded(bool on);
};

}  // namespace game
