/*
 * Checks the music and sound switches from the stored number through to the volume on the audio
 * device and the marks on screen. A start reads both keys, treats 1 or an absent key as on and any
 * other number as off, and writes the result back as 1 or 0. Switching changes volumes without
 * stopping playback, so the music can be heard again without a new play. Tests prepare the store
 * before Launch() and then act through the panel, the sound board or the buttons in the scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "tests/game/settings/SettingsFixture.h"

namespace settings_test {
namespace {

TEST(SettingsPanel, AFirstStartWritesBothSwitchesOnAndPlaysEverythingAtFullVolume) {
  SoundWorld world;
  world.Launch();
  EXPECT_TRUE(world.store.HasKey("music"));
  EXPECT_TRUE(world.store.HasKey("sound"));
  EXPECT_EQ(world.store.GetInt("music"), 1);
  EXPECT_EQ(world.store.GetInt("sound"), 1);
  EXPECT_FLOAT_EQ(world.Music().Volume(), 1.0f);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(world.Effect(i).Volume(), 1.0f);
  EXPECT_EQ(world.Controls(), "music on, sound on");
  ASSERT_NE(world.MusicChannel(), -1);
  // The music starts by itself and no effect has been played, so the first recorded play is the
  // music's.
  EXPECT_FLOAT_EQ(world.Device().Plays()[0].volume, 1.0f);
}

TEST(SettingsPanel, StoredValuesAreAppliedAtStartAndOnlyOneMeansOn) {
  struct Case {
    // An empty optional leaves the key out of the store, which is a different case from storing 0.
    std::optional<int> music;
    std::optional<int> sound;
    bool musicOn;
    bool soundOn;
    std::string controls;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, true, true, "music on, sound on"},
      {std::nullopt, 2, true, false, "music on, sound off"},
      {0, 1, false, true, "music off, sound on"},
      {7, -1, false, false, "music off, sound off"},
      {1, 0, true, false, "music on, sound off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.controls + " from music=" + (c.music ? std::to_string(*c.music) : "absent") +
                 " sound=" + (c.sound ? std::to_string(*c.sound) : "absent"));
    SoundWorld world;
    if (c.music) world.store.SetInt("music", *c.music);
    if (c.sound) world.store.SetInt("sound", *c.sound);
    world.Launch();

    // Odd numbers are tidied up by the start: a stored 7 or -1 counts as off and is saved as 0.
    EXPECT_EQ(world.store.GetInt("music"), c.musicOn ? 1 : 0);
    EXPECT_EQ(world.store.GetInt("sound"), c.soundOn ? 1 : 0);
    EXPECT_FLOAT_EQ(world.Music().Volume(), c.musicOn ? 1.0f : 0.0f);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(world.Effect(i).Volume(), c.soundOn ? 1.0f : 0.0f);
    EXPECT_EQ(world.Controls(), c.controls);
  }
}

TEST(SettingsPanel, ATextStoredUnderASwitchIsReportedAndCountsAsAbsentSoOn) {
  SoundWorld world;
  // Unlike a bad "Locale", which stays in the store, this text is replaced by 1 during the start.
  world.store.SetText("sound", "no");
  engine::Log::Capture log;
  world.Launch();
  // Read by the panel and by the sound board's start, each time reported, before the start saves it.
  ASSERT_FALSE(log.Errors().empty());
  // The number of reports is left open, but every one of them must name the key.
  for (const std::string& error : log.Errors())
    EXPECT_NE(error.find("\"sound\""), std::string::npos) << error;
  EXPECT_EQ(world.store.GetInt("sound"), 1);
  EXPECT_EQ(world.Controls(), "music on, sound on");
}

TEST(SettingsPanel, TheVersionLineShowsThePlatformVersionExactly) {
  SoundWorld world;
  // Spaces at both ends and a suffix would reveal trimming or reformatting. It is set before the
  // launch, which hands it to the platform.
  world.version = " 2.10.0-rc.1+build 7 ";
  world.Launch();
  EXPECT_EQ(world.VersionText().Text(), " 2.10.0-rc.1+build 7 ");
}

TEST(SettingsPanel, SwitchingTheMusicOffSilencesItWithoutStoppingItAndOnAgainLetsItBeHeard) {
  SoundWorld world;
  world.Launch();
  // Kept for the whole test, because the music stays on one channel when its play is never
  // restarted.
  const int music = world.MusicChannel();

  world.Panel().MusicOff();
  EXPECT_FLOAT_EQ(world.Device().Volume(music), 0.0f);
  // No stop is recorded and the clip is still current, so the silence comes from the volume alone.
  EXPECT_TRUE(world.Device().Stops().empty());
  EXPECT_EQ(world.Device().Current(music), "island_theme");
  EXPECT_EQ(world.store.GetInt("music"), 0);
  EXPECT_EQ(world.Controls(), "music off, sound on");

  world.Panel().MusicOn();
  EXPECT_FLOAT_EQ(world.Device().Volume(music), 1.0f);
  // Still the one play from the start, so switching on did not begin the music again.
  EXPECT_EQ(world.PlaysOf("island_theme"), 1);
  EXPECT_EQ(world.store.GetInt("music"), 1);
  EXPECT_EQ(world.Controls(), "music on, sound on");
}

TEST(SettingsPanel, MusicStoredOffStartsPlayingSilentlySoSwitchingItOnNeedsNoRestart) {
  SoundWorld world;
  world.store.SetInt("music", 0);
  world.Launch();
  // A switch stored as off does not hold back the play at the start, it only makes it silent.
  // Switching on then has a running clip to raise.
  ASSERT_EQ(world.PlaysOf("island_theme"), 1);
  EXPECT_FLOAT_EQ(world.Device().Volume(world.MusicChannel()), 0.0f);

  world.Panel().MusicOn();
  EXPECT_FLOAT_EQ(world.Device().Volume(world.MusicChannel()), 1.0f);
  EXPECT_EQ(world.PlaysOf("island_theme"), 1);
}

TEST(SettingsPanel, EffectsPlayedWhileTheSoundIsOffAreSilentAndHeardAgainOnceItIsOn) {
  SoundWorld world;
  world.Launch();
  world.Panel().SoundOff();
  EXPECT_EQ(world.store.GetInt("sound"), 0);
  EXPECT_EQ(world.Controls(), "music on, sound off");
  world.Board().Play({"tap"});
  // The effect is still sent to the device, at volume 0; the newest play is the last in the list.
  EXPECT_FLOAT_EQ(world.Device().Plays().back().volume, 0.0f);

  world.Panel().SoundOn();
  world.Board().Play({"chop"});
  EXPECT_FLOAT_EQ(world.Device().Plays().back().volume, 1.0f);
  // The sound switch has left the music's volume alone.
  EXPECT_FLOAT_EQ(world.Music().Volume(), 1.0f);
}

TEST(SettingsPanel, TheButtonsBoundInSceneDataFlipEachSwitch) {
  struct Case {
    std::string button;
    std::string controls;
  };
  // One world serves all four clicks, so their order matters: each starts from the state the last
  // one left, and Click() accepts a button only while its mark is shown. The state goes from both
  // on to music off, both off, music on and back to both on.
  SoundWorld world;
  world.Launch();
  for (const Case& c : {Case{"Settings/MusicOn/Button", "music off, sound on"},
                        Case{"Settings/SoundOn/Button", "music off, sound off"},
                        Case{"Settings/MusicOff/Button", "music on, sound off"},
                        Case{"Settings/SoundOff/Button", "music on, sound on"}}) {
    SCOPED_TRACE(c.button);
    world.Click(c.button);
    EXPECT_EQ(world.Controls(), c.controls);
  }
  EXPECT_EQ(world.store.GetInt("music"), 1);
  EXPECT_EQ(world.store.GetInt("sound"), 1);
}

TEST(SettingsPanel, TheChoicesHoldAcrossARelaunch) {
  SoundWorld world;
  world.Launch();
  world.Panel().MusicOff();
  world.Panel().SoundOff();

  // The new scene shares nothing with the old one but the store, so the two zeros saved there must
  // bring back the silence and the marks.
  world.Launch();
  EXPECT_EQ(world.Controls(), "music off, sound off");
  EXPECT_FLOAT_EQ(world.Device().Volume(world.MusicChannel()), 0.0f);
  EXPECT_FLOAT_EQ(world.Effect(0).Volume(), 0.0f);
}

TEST(SettingsPanel, ARefreshWritesAKeyThatWentMissingAsOn) {
  SoundWorld world;
  // Starts from off, so the "on" at the end can only come from the rule for an absent key and not
  // from the state before.
  world.store.SetInt("music", 0);
  world.Launch();
  world.store.DeleteKey("music");
  world.Panel().UpdatePanel();
  EXPECT_EQ(world.store.GetInt("music"), 1);
  EXPECT_EQ(world.Controls(), "music on, sound on");
}

}  // namespace
}  // namespace settings_test
