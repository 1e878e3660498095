#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/audio/AudioChannel.h"
#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/GameTypes.h"
#include "game/settings/SettingsPanel.h"
#include "game/settings/Sound.h"
#include "tests/HeadlessScene.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace settings_test {

// The sound board and the settings window wired as the game's scene data wires them, read with
// the game's types: effect channels Audio/Effect0..N-1, the music Audio/Music, and under Settings
// a version line and one mark per switch state (MusicOn, MusicOff, SoundOn, SoundOff), each with a
// button that flips its switch. Every mark starts hidden, so what shows is what the panel chose.
// The store outlives the scenes: Launch() again plays a relaunch of the game.
class SoundWorld {
 public:
  engine::MemoryPrefsStore store;
  // Copied to the platform in Launch(), before the scene is built; a later change waits for the
  // next launch.
  std::string version = "0.0.0";

  // The types must be registered before the content that names them is loaded. Load errors are
  // kept and raised by Launch().
  explicit SoundWorld(int effectChannels = 4) {
    game::RegisterTypes(registry_);
    Write(effectChannels);
    content_ = engine::Content::Load(dir_.Path(), registry_, errors_);
  }

  void Launch() {
    scene_.reset();
    scene_ = std::make_unique<tidepaw_test::HeadlessScene>(store);
    scene_->GetPlatform().version = version;
    if (!content_->BuildScene(*scene_, errors_) || !errors_.empty()) {
      std::string listing;
      for (const auto& error : errors_) listing += "\n  " + error.ToString();
      throw std::runtime_error("the fixture scene does not load:" + listing);
    }
  }

  engine::Scene& Scene() { return *scene_; }
  engine::RecordingAudioDevice& Device() { return scene_->GetPlatform().NullAudio(); }
  game::Sound& Board() { return On<game::Sound>("Audio"); }
  game::SettingsPanel& Panel() { return On<game::SettingsPanel>("Settings"); }
  engine::AudioChannel& Music() { return On<engine::AudioChannel>("Audio/Music"); }
  engine::AudioChannel& Effect(int index) {
    return On<engine::AudioChannel>("Audio/Effect" + std::to_string(index));
  }
  engine::UiText& VersionText() { return On<engine::UiText>("Settings/Version"); }

  // The device channel the music plays on; -1 when it never played.
  int MusicChannel() {
    // Takes the first play of the music clip, whichever channel carried it.
    for (const auto& play : Device().Plays())
      if (play.clip == "island_theme") return play.channel;
    return -1;
  }
  int PlaysOf(std::string_view clip) {
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& play : Device().Plays()) count += play.clip == clip;
    return count;
  }

  // What the switches show, as "music on, sound off"; a switch showing both marks or none reads
  // "both" or "none", so a panel that ran no list or both lists fails the comparison.
  std::string Controls() { return "music " + Mark("Music") + ", sound " + Mark("Sound"); }

  // Refuses a button that a player could not see. The button is a child of its mark, so hiding the
  // mark makes it inactive too.
  void Click(const std::string& path) {
    engine::SceneObject& object = At(path);
    if (!object.IsActiveInScene()) throw std::runtime_error(path + " is hidden and cannot be pressed");
    On<engine::UiButton>(path).Click();
  }

  // Throws instead of returning null, so a wrong path ends the test with that path in the message.
  engine::SceneObject& At(const std::string& path) {
    if (engine::SceneObject* object = scene_->FindByPath(path)) return *object;
    throw std::runtime_error("no object at " + path);
  }
  template <class T>
  T& On(const std::string& path) {
    if (T* component = At(path).Get<T>()) return *component;
    throw std::runtime_error("no such component on " + path);
  }

 private:
  // Reads the two marks separately: MusicOn shown and MusicOff hidden gives "on", and the reverse
  // gives "off".
  std::string Mark(const std::string& name) {
    const bool on = At("Settings/" + name + "On").IsActiveInScene();
    const bool off = At("Settings/" + name + "Off").IsActiveInScene();
    return on && off ? "both" : on ? "on" : off ? "off" : "none";
  }

  // Makes the event list for one switch state. For "Music" and true it shows Settings/MusicOn and
  // hides Settings/MusicOff. Names go into the JSON unescaped, so they must not contain quotes.
  static std::string ShowOnly(const std::string& name, bool on) {
    const std::string shown = name + (on ? "On" : "Off");
    const std::string hidden = name + (on ? "Off" : "On");
    return R"([{"target": "Settings/)" + shown + R"(", "operation": "Show"},
              {"target": "Settings/)" +
           hidden + R"(", "operation": "Hide"}])";
  }

  // The operation is the opposite of the mark's own state: the mark MusicOn carries a button that
  // calls MusicOff on the panel.
  static std::string MarkWithButton(const std::string& mark, const std::string& operation) {
    return R"({"name": ")" + mark + R"(", "shown": false, "children": [{"name": "Button", "components": [
               {"type": "UiButton", "onClick": [{"target": "Settings:SettingsPanel", "operation": ")" +
           operation + R"("}]}]}]})";
  }

  void Write(int effectChannels) {
    std::string references;
    std::string channels;
    // References put a comma before each entry but the first, while channels put one after each
    // entry because the Music object follows them. With no effects both strings stay empty and the
    // JSON is still valid.
    for (int i = 0; i < effectChannels; ++i) {
      const std::string name = "Effect" + std::to_string(i);
      references += std::string(i ? ", " : "") + "\"Audio/" + name + ":AudioChannel\"";
      channels += R"({"name": ")" + name + R"(", "components": [{"type": "AudioChannel"}]}, )";
    }
    // Two objects that refer to each other by path: the sound board calls the panel's
    // SoundInitialize through its event, and the panel's four lists show and hide its own
    // children.
    const std::string scene = R"({"objects": [
      {"name": "Audio",
       "components": [{"type": "Sound", "sounds": [)" +
                              references + R"(],
                       "music": "Audio/Music:AudioChannel",
                       "soundInitialize": [{"target": "Settings:SettingsPanel", "operation": "SoundInitialize"}]}],
       "children": [)" + channels +
                              R"(
         {"name": "Music", "components": [{"type": "AudioChannel", "clip": "island_theme", "loop": true,
                                           "playOnStart": true}]}]},
      {"name": "Settings",
       "components": [{"type": "SettingsPanel", "versionText": "Settings/Version:UiText",
                       "onMusicOn": )" +
                              ShowOnly("Music", true) + R"(,
                       "onMusicOff": )" +
                              ShowOnly("Music", false) + R"(,
                       "onSoundOn": )" +
                              ShowOnly("Sound", true) + R"(,
                       "onSoundOff": )" +
                              ShowOnly("Sound", false) + R"(}],
       "children": [{"name": "Version", "components": [{"type": "UiText", "text": "version"}]},
                    )" + MarkWithButton("MusicOn", "MusicOff") +
                              ", " + MarkWithButton("MusicOff", "MusicOn") + ", " +
                              MarkWithButton("SoundOn", "SoundOff") + ", " +
                              MarkWithButton("SoundOff", "SoundOn") + R"(]}
    ]})";
    prefs_test::WriteFile(dir_.Path() / "scene.json", scene);
    // The folder has to exist before the clip is written into it. The clip is an empty file, since
    // the tests look at recorded plays and not at samples.
    std::filesystem::create_directories(dir_.Path() / "sounds");
    prefs_test::WriteFile(dir_.Path() / "sounds" / "island_theme.wav", "");
  }

  prefs_test::TempDir dir_;
  engine::TypeRegistry registry_;
  engine::LoadErrors errors_;
  std::unique_ptr<engine::Content> content_;
  std::unique_ptr<tidepaw_test::HeadlessScene> scene_;
};

}  // namespace settings_test
