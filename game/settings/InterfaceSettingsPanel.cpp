#include "game/settings/InterfaceSettingsPanel.h"

#include <string>

#include "engine/data/TypeRegistry.h"
#include "game/settings/InterfaceSettings.h"

namespace game {

void InterfaceSettingsPanel::NextUiScale() {
  if (InterfaceSettings::Instance) InterfaceSettings::Instance->NextUiScale();
  UpdatePanel();
}

void InterfaceSettingsPanel::SwitchReducedMotion(bool on) {
  if (InterfaceSettings::Instance) InterfaceSettings::Instance->SetReducedMotion(on);
  UpdatePanel();
}

void InterfaceSettingsPanel::SwitchLeftHanded(bool on) {
  if (InterfaceSettings::Instance) InterfaceSettings::Instance->SetLeftHanded(on);
  UpdatePanel();
}

void InterfaceSettingsPanel::UpdatePanel() {
  const InterfaceSettings* settings = InterfaceSettings::Instance;
  const int percent = settings ? settings->UiScale() : InterfaceSettings::kSizes[0];
  // A number and a sign read the same in every language the game has.
  if (uiScaleText) uiScaleText->SetText(std::to_string(percent) + "%");
  (InterfaceSettings::ReducesMotion() ? onReducedMotionOn : onReducedMotionOff).Invoke();
  (InterfaceSettings::IsLeftHanded() ? onLeftHandedOn : onLeftHandedOff).Invoke();
}

void InterfaceSettingsPanel::Describe(engine::TypeBuilder<InterfaceSettingsPanel>& type) {
  type.Field("uiScaleText", &InterfaceSettingsPanel::uiScaleText)
      .Field("onReducedMotionOn", &InterfaceSettingsPanel::onReducedMotionOn)
      .Field("onReducedMotionOff", &InterfaceSettingsPanel::onReducedMotionOff)
      .Field("onLeftHandedOn", &InterfaceSettingsPanel::onLeftHandedOn)
      .Field("onLeftHandedOff", &InterfaceSettingsPanel::onLeftHandedOff)
      .Operation("NextUiScale", &InterfaceSettingsPanel::NextUiScale)
      .Operation("ReducedMotionOn", &InterfaceSettingsPanel::ReducedMotionOn)
      .Operation("ReducedMotionOff", &InterfaceSettingsPanel::ReducedMotionOff)
      .Operation("LeftHandedOn", &InterfaceSettingsPanel::LeftHandedOn)
      .Operation("LeftHandedOff", &InterfaceSettingsPanel::LeftHandedOff)
      .Operation("UpdatePanel", &InterfaceSettingsPanel::UpdatePanel);
}

}  // namespace game
