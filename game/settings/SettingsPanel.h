#pragma once

#include <string>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiText.h"

namespace game {

// The settings window: the sound and music switches and the version line. Each switch is kept in
// the preference store as 1 for on; an absent key counts as on and is written so, any other value
// counts as off. Switching off silences a channel without stopping it, so the music goes on
// where it was when switched back on.
class SettingsPanel : public engine::Component {
 public:
  // Show each switch's state; run on every refresh of the panel.
  engine::ActionList onSoundOn;
  engine::ActionList onSoundOff;
  engine::ActionList onMusicOn;
  engine::ActionList onMusicOff;
  engine::Handle<engine::UiText> versionText;
  std::string musicPref = "music";
  std::string soundPref = "sound";

  // Runs the on or off list of each switch from the stored values.
  void UpdatePanel();
  // Applies the stored values to the sound board at start.
  void SoundInitialize();
  void MusicOn() { SwitchMusic(true); }
  void MusicOff() { SwitchMusic(false); }
  void SoundOn() { SwitchSound(true); }
  void SoundOff() { SwitchSound(false); }

  static void Describe(engine::TypeBuilder<SettingsPanel>& type);

 protected:
  void OnFirstActivated() override;

 private:
  void SwitchMusic(bool on);
  void SwitchSound(bool on);
  void Store(const std::string& pref, bool on);
  void CreateAbsentKeys();
  bool IsOn(const std::string& pref) const;
};

}  // namespace game
