#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using engine::SdlAudioDevice;

// The tests rely on tap, chop and island_theme existing as .wav files in this folder.
const std::filesystem::path kSounds = std::filesystem::path(TIDEPAW_CONTENT_DIR) / "sounds";

// The real mixer on SDL's dummy driver, which plays into nothing without a sound card. What the
// device did is read back from the mixer itself, not from the device.
class SdlAudio : public ::testing::Test {
 protected:
  // SDL reads this variable when audio is opened, so it has to be set before a test builds its
  // device. The last argument overwrites an existing value, which also undoes the bad driver name
  // that one test leaves in the environment.
  SdlAudio() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  engine::Log::Capture log_;
};

TEST_F(SdlAudio, OpensTheDummyDeviceAndPlaysAClipFromTheContentFolder) {
  SdlAudioDevice device(kSounds);
  ASSERT_TRUE(device.IsOpen()) << testing::PrintToString(log_.Errors());
  const int channel = device.OpenChannel();
  // Looped, so it is still playing however slowly the test runs.
  device.Play(channel, "tap", 1.0f, true);
  EXPECT_EQ(Mix_Playing(channel), 1);
  device.Stop(channel);
  EXPECT_EQ(Mix_Playing(channel), 0);
  EXPECT_TRUE(log_.Lines().empty()) << testing::PrintToString(log_.Errors());
}

TEST_F(SdlAudio, EveryCommittedSoundFileLoadsAndPlays) {
  SdlAudioDevice device(kSounds);
  ASSERT_TRUE(device.IsOpen());
  std::vector<std::string> clips;
  for (const auto& entry : std::filesystem::directory_iterator(kSounds))
    if (entry.path().extension() == ".wav") clips.push_back(entry.path().stem().string());
  // Without this check an empty folder would let the loop below pass without testing a single
  // file.
  ASSERT_FALSE(clips.empty());
  const int channel = device.OpenChannel();
  for (const std::string& clip : clips) {
    SCOPED_TRACE(clip);
    // One channel serves all clips, each play replacing the one before. Looping keeps even a very
    // short clip running until it is checked.
    device.Play(channel, clip, 1.0f, true);
    EXPECT_EQ(Mix_Playing(channel), 1);
    EXPECT_NE(Mix_GetChunk(channel), nullptr);
  }
  EXPECT_TRUE(log_.Errors().empty()) << testing::PrintToString(log_.Errors());
}

TEST_F(SdlAudio, AMissingFileIsReportedOnceByNameAndItsChannelFallsSilent) {
  SdlAudioDevice device(kSounds);
  ASSERT_TRUE(device.IsOpen());
  const int channel = device.OpenChannel();
  // A looping clip goes first, so the silence checked below proves that the failed play stopped
  // it, not that the channel had been idle all along.
  device.Play(channel, "tap", 1.0f, true);
  device.Play(channel, "no_such_sound", 1.0f, false);
  EXPECT_EQ(Mix_Playing(channel), 0);
  // Repeating the same missing clip must not log again, so the error count stays at 1 after two
  // failed plays.
  device.Play(channel, "no_such_sound", 1.0f, false);
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_NE(log_.Errors()[0].find((kSounds / "no_such_sound.wav").string()), std::string::npos)
      << log_.Errors()[0];
}

TEST_F(SdlAudio, AClipMissingAtFirstPlaysOnceItsFileArrives) {
  prefs_test::TempDir folder;
  SdlAudioDevice device(folder.Path());
  ASSERT_TRUE(device.IsOpen());
  const int channel = device.OpenChannel();
  device.Play(channel, "tap", 1.0f, true);
  device.Play(channel, "tap", 1.0f, true);
  EXPECT_EQ(Mix_Playing(channel), 0);
  std::filesystem::copy_file(kSounds / "tap.wav", folder.Path() / "tap.wav");
  device.Play(channel, "tap", 1.0f, true);
  EXPECT_EQ(Mix_Playing(channel), 1);
  EXPECT_EQ(log_.Errors().size(), 1u) << testing::PrintToString(log_.Errors());
}

TEST_F(SdlAudio, LoopedClipsThatWaitedForTheirFilesStartWhenAskedAndStoppedOnesDoNot) {
  prefs_test::TempDir folder;
  SdlAudioDevice device(folder.Path());
  ASSERT_TRUE(device.IsOpen());
  const int music = device.OpenChannel();
  const int stopped = device.OpenChannel();
  const int effect = device.OpenChannel();
  device.Play(music, "tap", 1.0f, true);
  device.SetVolume(music, 0.5f);
  device.Play(stopped, "tap", 1.0f, true);
  device.Stop(stopped);
  device.Play(effect, "tap", 1.0f, false);
  std::filesystem::copy_file(kSounds / "tap.wav", folder.Path() / "tap.wav");
  device.PlayWaiting();
  EXPECT_EQ(Mix_Playing(music), 1);
  EXPECT_EQ(Mix_Volume(music, -1), 64);
  EXPECT_EQ(Mix_Playing(stopped), 0);
  EXPECT_EQ(Mix_Playing(effect), 0);
  device.Stop(music);
  device.PlayWaiting();
  EXPECT_EQ(Mix_Playing(music), 0);
}

TEST_F(SdlAudio, AFileThatIsNotAWavIsReportedByNameAndPlaysNothing) {
  prefs_test::TempDir folder;
  // The file exists under the right name, so the failure has to come from reading its contents and
  // not from looking it up.
  prefs_test::WriteFile(folder.Path() / "broken.wav", "this is not a sound");
  SdlAudioDevice device(folder.Path());
  ASSERT_TRUE(device.IsOpen());
  const int channel = device.OpenChannel();
  device.Play(channel, "broken", 1.0f, false);
  EXPECT_EQ(Mix_Playing(channel), 0);
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_NE(log_.Errors()[0].find("broken.wav"), std::string::npos) << log_.Errors()[0];
}

TEST_F(SdlAudio, ChannelsPlayAtTheSameTimeAndAClosedOneIsHandedOutAgainSilenced) {
  SdlAudioDevice device(kSounds);
  ASSERT_TRUE(device.IsOpen());
  const int first = device.OpenChannel();
  const int second = device.OpenChannel();
  ASSERT_NE(first, second);
  // Half volume is chosen so that the last check means something: the reused channel must be back
  // at full and not still at 64.
  device.Play(first, "tap", 0.5f, true);
  device.Play(second, "chop", 1.0f, true);
  EXPECT_EQ(Mix_Playing(first), 1);
  EXPECT_EQ(Mix_Playing(second), 1);

  device.CloseChannel(first);
  EXPECT_EQ(Mix_Playing(first), 0);
  EXPECT_EQ(Mix_Playing(second), 1);
  EXPECT_EQ(device.OpenChannel(), first);
  // A volume of -1 makes Mix_Volume report the current value without changing it.
  EXPECT_EQ(Mix_Volume(first, -1), MIX_MAX_VOLUME);
}

TEST_F(SdlAudio, MoreChannelsThanTheMixerStartsWithCanBeOpenedAndPlayed) {
  SdlAudioDevice device(kSounds);
  ASSERT_TRUE(device.IsOpen());
  std::vector<int> channels;
  // The mixer starts with MIX_CHANNELS channels, which is 8, so opening 24 forces the device to
  // have more allocated.
  for (int i = 0; i < 3 * MIX_CHANNELS; ++i) channels.push_back(device.OpenChannel());
  for (int channel : channels) device.Play(channel, "tap", 1.0f, true);
  for (int channel : channels) EXPECT_EQ(Mix_Playing(channel), 1) << "channel " << channel;
}

TEST_F(SdlAudio, VolumesReachTheMixerHeldToItsRange) {
  struct Case {
    float volume;
    int mixer;
  };
  SdlAudioDevice device(kSounds);
  ASSERT_TRUE(device.IsOpen());
  const int channel = device.OpenChannel();
  // The mixer's scale runs from 0 to 128, so 0.5 becomes 64, while 2.0 and -1.0 are held to the
  // two ends.
  for (const Case& c : {Case{0.5f, 64}, Case{0.0f, 0}, Case{1.0f, MIX_MAX_VOLUME}, Case{2.0f, MIX_MAX_VOLUME},
                        Case{-1.0f, 0}}) {
    SCOPED_TRACE(c.volume);
    device.Play(channel, "tap", c.volume, true);
    EXPECT_EQ(Mix_Volume(channel, -1), c.mixer);
    // Moves the mixer away from the value Play just set; otherwise the second check would pass
    // even if SetVolume did nothing.
    device.SetVolume(channel, 0.25f);
    device.SetVolume(channel, c.volume);
    EXPECT_EQ(Mix_Volume(channel, -1), c.mixer);
  }
}

TEST_F(SdlAudio, PausingHoldsEveryChannelAndAClipStartedWhilePausedWaitsToo) {
  SdlAudioDevice device(kSounds);
  ASSERT_TRUE(device.IsOpen());
  const int playing = device.OpenChannel();
  const int later = device.OpenChannel();
  device.Play(playing, "island_theme", 1.0f, true);
  device.SetPaused(true);
  EXPECT_EQ(Mix_Paused(playing), 1);
  // The mixer starts a new clip unpaused even after others were paused, so the device must
  // remember its paused state and hold this one too.
  device.Play(later, "tap", 1.0f, true);
  EXPECT_EQ(Mix_Paused(later), 1);

  device.SetPaused(false);
  EXPECT_EQ(Mix_Paused(playing), 0);
  EXPECT_EQ(Mix_Paused(later), 0);
  // Being resumed is not enough: Mix_Paused is also 0 on an idle channel, so these checks show
  // that both clips survived the pause.
  EXPECT_EQ(Mix_Playing(playing), 1);
  EXPECT_EQ(Mix_Playing(later), 1);
}

TEST_F(SdlAudio, ChannelNumbersNeverHandedOutAreIgnoredRatherThanReachingEveryChannel) {
  SdlAudioDevice device(kSounds);
  ASSERT_TRUE(device.IsOpen());
  const int channel = device.OpenChannel();
  device.Play(channel, "tap", 1.0f, true);
  // To the mixer, -1 means every channel when halting or setting volume. Passed through, these
  // calls would stop and mute the clip checked below.
  device.Stop(-1);
  device.SetVolume(-1, 0.0f);
  // The number was never returned by OpenChannel, yet the mixer may well have such a channel
  // allocated, so the device has to do the refusing.
  device.Play(channel + 5, "chop", 1.0f, true);
  EXPECT_EQ(Mix_Playing(channel), 1);
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
  EXPECT_EQ(Mix_Playing(channel + 5), 0);
}

TEST_F(SdlAudio, WithoutASoundDeviceItReportsOneLineAndRunsSilently) {
  // Replaces the fixture's choice of driver and must come before the device is built, as opening
  // happens in its constructor.
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  SdlAudioDevice device(kSounds);
  EXPECT_FALSE(device.IsOpen());
  EXPECT_EQ(log_.Errors().size(), 1u);

  const int first = device.OpenChannel();
  // Callers still get distinct channel numbers with no mixer behind them, so they need no special
  // case for silence.
  const int second = device.OpenChannel();
  EXPECT_NE(first, second);
  device.Play(first, "tap", 1.0f, true);
  // On an open device this missing clip would log an error of its own; here the count must stay at
  // the single line from construction.
  device.Play(second, "no_such_sound", 1.0f, false);
  device.SetVolume(first, 0.5f);
  device.SetPaused(true);
  device.SetPaused(false);
  device.Stop(first);
  device.CloseChannel(second);
  EXPECT_EQ(log_.Errors().size(), 1u) << testing::PrintToString(log_.Errors());
}

}  // namespace
