#include "game/settings/SettingsTypes.h"

#include "game/settings/InterfaceSettings.h"
#include "game/settings/InterfaceSettingsPanel.h"
#include "game/settings/LeftHandMirror.h"
#include "game/settings/LocalSwitcher.h"
#include "game/settings/LocaleSwitchButton.h"
#include "game/settings/SettingsPanel.h"
#include "game/settings/Sound.h"
#include "game/settings/SoundEffect.h"

namespace game {

void RegisterSettingsTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<Sound>("Sound");
  registry.AddComponent<SettingsPanel>("SettingsPanel");
  registry.AddComponent<SoundEffect>("SoundEffect");
  registry.AddComponent<LocalSwitcher>("LocalSwitcher");
  registry.AddComponent<LocaleSwitchButton>("LocaleSwitchButton");
  registry.AddComponent<InterfaceSettings>("InterfaceSettings");
  registry.AddComponent<InterfaceSettingsPanel>("InterfaceSettingsPanel");
  registry.AddComponent<LeftHandMirror>("LeftHandMirror");
}

}  // namespace game
