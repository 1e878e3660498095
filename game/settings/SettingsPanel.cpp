/*
 * Carries the music and sound switches between the preference store, the sound board and the
 * action lists that draw them. A switch sets the channel volume, writes 1 or 0 and then refreshes
 * the whole panel from the store. The panel holds no on/off state of its own, so the store decides
 * what is shown.
 */
#include "game/settings/SettingsPanel.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"
#include "game/items/StoredValues.h"
#include "game/settings/Sound.h"

namespace game {

void SettingsPanel::OnFirstActivated() {
  if (versionText) versionText->SetText(GetScene().GetPlatform().version);
  UpdatePanel();
}

// The action lists run here must not call MusicOn, SoundOff or their like: those end in
// UpdatePanel again and would recurse.
void SettingsPanel::UpdatePanel() {
  CreateAbsentKeys();
  (IsOn(musicPref) ? onMusicOn : onMusicOff).Invoke();
  (IsOn(soundPref) ? onSoundOn : onSoundOff).Invoke();
}

void SettingsPanel::SoundInitialize() {
  CreateAbsentKeys();
  // Both values are read before the first switch, because SwitchMusic already runs the action
  // lists. The switches also write back what they apply: a stored 5 counts as off and becomes 0.
  const bool musicOn = IsOn(musicPref);
  const bool soundOn = IsOn(soundPref);
  SwitchMusic(musicOn);
  SwitchSound(soundOn);
}

void SettingsPanel::SwitchMusic(bool on) {
  // The choice is stored even when no sound board exists.
  if (Sound::Instance) Sound::Instance->MusicVolume(on ? 1.0f : 0.0f);
  Store(musicPref, on);
}

void SettingsPanel::SwitchSound(bool on) {
  if (Sound::Instance) Sound::Instance->SoundVolume(on ? 1.0f : 0.0f);
  Store(soundPref, on);
}

void SettingsPanel::Store(const std::string& pref, bool on) {
  // Written before the refresh, which reads the value back.
  GetScene().Prefs().SetInt(pref, on ? 1 : 0);
  UpdatePanel();
}

void SettingsPanel::CreateAbsentKeys() {
  engine::PrefsStore& prefs = GetScene().Prefs();
  for (const std::string* pref : {&musicPref, &soundPref})
    if (!prefs.HasKey(*pref)) prefs.SetInt(*pref, 1);
}

bool SettingsPanel::IsOn(const std::string& pref) const {
  // A switch holding a text reads as absent, which is on.
  return StoredValues(GetScene().Prefs()).Flag(pref, FlagRule::ExactlyOne, true);
}

void SettingsPanel::Describe(engine::TypeBuilder<SettingsPanel>& type) {
  type.Field("onSoundOn", &SettingsPanel::onSoundOn)
      .Field("onSoundOff", &SettingsPanel::onSoundOff)
      .Field("onMusicOn", &SettingsPanel::onMusicOn)
      .Field("onMusicOff", &SettingsPanel::onMusicOff)
      .Field("versionText", &SettingsPanel::versionText)
      .Field("musicPref", &SettingsPanel::musicPref)
      .Field("soundPref", &SettingsPanel::soundPref)
      .Operation("SoundInitialize", &SettingsPanel::SoundInitialize)
      .Operation("UpdatePanel", &SettingsPanel::UpdatePanel)
      .Operation("SoundOn", &SettingsPanel::SoundOn)
      .Operation("SoundOff", &SettingsPanel::SoundOff)
      .Operation("MusicOn", &SettingsPanel::MusicOn)
      .Operation("MusicOff", &SettingsPanel::MusicOff);
}

}  // namespace game
