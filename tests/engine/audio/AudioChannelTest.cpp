#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/core/Scene.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "tests/HeadlessScene.h"
#include "tests/engine/data/ContentFixture.h"

namespace {

using engine::AudioChannel;
using engine::RecordingAudioDevice;

// A scene on the null audio backend, with channels added in code.
class AudioChannelScene : public ::testing::Test {
 protected:
  // Writes the fields directly instead of calling SetClip or SetVolume, so a volume such as 3.0
  // arrives here without being held to a range. The component already exists when playOnStart is
  // set, which works because that flag is acted on at a later tick.
  AudioChannel& AddChannel(std::string clip, float volume = 1.0f, bool loop = false,
                           bool playOnStart = false) {
    auto& channel = scene_.CreateObject("Channel").Add<AudioChannel>();
    channel.clip.id = std::move(clip);
    channel.volume = volume;
    channel.loop = loop;
    channel.playOnStart = playOnStart;
    return channel;
  }
  RecordingAudioDevice& Device() { return scene_.GetPlatform().NullAudio(); }
  void Frame() { scene_.Tick(1.0f / 60.0f); }

  tidepaw_test::HeadlessScene scene_;
};

TEST_F(AudioChannelScene, ADeviceChannelIsOpenedAtTheFirstPlayAndKeptForEveryLaterOne) {
  AudioChannel& channel = AddChannel("tap");
  // The tick activates the channel, so the zero below shows that activation without playOnStart
  // opens nothing on the device.
  Frame();
  EXPECT_EQ(Device().OpenedCount(), 0);

  channel.Play();
  channel.Play();
  // This has to be an ASSERT: the lines after it index the records, which would run past the end
  // if a play were missing.
  ASSERT_EQ(Device().Plays().size(), 2u);
  EXPECT_EQ(Device().OpenedCount(), 1);
  EXPECT_EQ(Device().Plays()[0].channel, Device().Plays()[1].channel);
}

TEST_F(AudioChannelScene, EachChannelPlaysOnADeviceChannelOfItsOwn) {
  AudioChannel& first = AddChannel("tap");
  AudioChannel& second = AddChannel("chop");
  first.Play();
  second.Play();
  ASSERT_EQ(Device().Plays().size(), 2u);
  EXPECT_NE(Device().Plays()[0].channel, Device().Plays()[1].channel);
  EXPECT_EQ(Device().Current(Device().Plays()[0].channel), "tap");
  EXPECT_EQ(Device().Current(Device().Plays()[1].channel), "chop");
}

TEST_F(AudioChannelScene, PlayHandsTheDeviceTheClipTheVolumeAndTheLoopSetting) {
  AddChannel("island_theme", 0.5f, true).Play();
  ASSERT_EQ(Device().Plays().size(), 1u);
  const auto& play = Device().Plays()[0];
  EXPECT_EQ(play.clip, "island_theme");
  EXPECT_FLOAT_EQ(play.volume, 0.5f);
  EXPECT_TRUE(play.loop);
}

TEST_F(AudioChannelScene, AChannelMarkedToPlayOnStartPlaysAtItsFirstActivationAndNotBefore) {
  AddChannel("island_theme", 1.0f, true, true);
  AddChannel("tap");
  EXPECT_TRUE(Device().Plays().empty());
  Frame();
  ASSERT_EQ(Device().Plays().size(), 1u);
  EXPECT_EQ(Device().Plays()[0].clip, "island_theme");
  // A second tick must add no play, as the start belongs to the first activation and not to each
  // frame.
  Frame();
  EXPECT_EQ(Device().Plays().size(), 1u);
}

TEST_F(AudioChannelScene, AVolumeSetBeforeTheFirstPlayOpensNothingAndReachesThatPlay) {
  AudioChannel& channel = AddChannel("tap");
  channel.SetVolume(0.3f);
  EXPECT_EQ(Device().OpenedCount(), 0);
  channel.Play();
  ASSERT_EQ(Device().Plays().size(), 1u);
  EXPECT_FLOAT_EQ(Device().Plays()[0].volume, 0.3f);
}

TEST_F(AudioChannelScene, AVolumeChangeReachesAPlayingClipWithoutRestartingIt) {
  AudioChannel& channel = AddChannel("island_theme", 1.0f, true);
  channel.Play();
  const int deviceChannel = Device().Plays()[0].channel;
  channel.SetVolume(0.2f);
  EXPECT_FLOAT_EQ(Device().Volume(deviceChannel), 0.2f);
  EXPECT_EQ(Device().Plays().size(), 1u);
  EXPECT_EQ(Device().Current(deviceChannel), "island_theme");
}

TEST_F(AudioChannelScene, VolumesOutsideZeroToOneAreHeldToTheRange) {
  struct Case {
    float set;
    float heard;
  };
  // Every pass adds another channel to the same scene and older plays stay on record, so back() is
  // needed to reach the channel of this pass. For example, 1.5 must read as 1.0 both from the
  // component and from the device, while 0.25 passes through unchanged.
  for (const Case& c : {Case{-0.5f, 0.0f}, Case{1.5f, 1.0f}, Case{0.25f, 0.25f}, Case{0.0f, 0.0f}}) {
    SCOPED_TRACE(c.set);
    AudioChannel& channel = AddChannel("tap");
    channel.Play();
    channel.SetVolume(c.set);
    EXPECT_FLOAT_EQ(channel.Volume(), c.heard);
    EXPECT_FLOAT_EQ(Device().Volume(Device().Plays().back().channel), c.heard);
  }
}

TEST_F(AudioChannelScene, AVolumeOutOfRangeFromSceneDataIsHeldToTheRangeWhenItPlays) {
  // SetVolume never runs here, so the 3.0 sits in the field as given and has to be brought down to
  // 1.0 on the way to the device.
  AddChannel("tap", 3.0f).Play();
  EXPECT_FLOAT_EQ(Device().Plays()[0].volume, 1.0f);
}

TEST_F(AudioChannelScene, PlayWithoutAClipPlaysNothingAndLeavesWhatPlaysAlone) {
  AudioChannel& silent = AddChannel("");
  silent.Play();
  EXPECT_TRUE(Device().Plays().empty());
  EXPECT_EQ(Device().OpenedCount(), 0);

  AudioChannel& channel = AddChannel("tap");
  channel.Play();
  // Taking the clip away does not stop the sound. The Play that follows finds no clip and leaves
  // the device alone, so the count stays at 1 and the first clip is still current.
  channel.SetClip({});
  channel.Play();
  EXPECT_EQ(Device().Plays().size(), 1u);
  EXPECT_EQ(Device().Current(Device().Plays()[0].channel), "tap");
}

TEST_F(AudioChannelScene, ANewClipWaitsForTheNextPlayAndThenCutsOffTheOldOne) {
  AudioChannel& channel = AddChannel("tap");
  channel.Play();
  // Only the stored clip changes at this point; the device hears of it at the next Play.
  channel.SetClip({"chop"});
  EXPECT_EQ(Device().Plays().size(), 1u);
  channel.Play();
  ASSERT_EQ(Device().Plays().size(), 2u);
  // Both plays share one device channel, which is why the new clip replaces the old one instead of
  // sounding over it.
  EXPECT_EQ(Device().Plays()[1].channel, Device().Plays()[0].channel);
  EXPECT_EQ(Device().Current(Device().Plays()[0].channel), "chop");
}

TEST_F(AudioChannelScene, StopEndsTheClipOnItsDeviceChannelAndBeforeAnyPlayOpensNothing) {
  AudioChannel& channel = AddChannel("island_theme", 1.0f, true);
  // No device channel exists before the first Play, so there is nothing to stop and none may be
  // opened just to stop it.
  channel.Stop();
  EXPECT_EQ(Device().OpenedCount(), 0);
  EXPECT_TRUE(Device().Stops().empty());

  channel.Play();
  channel.Stop();
  const int deviceChannel = Device().Plays()[0].channel;
  EXPECT_EQ(Device().Stops(), std::deque<int>{deviceChannel});
  EXPECT_EQ(Device().Current(deviceChannel), "");
}

TEST_F(AudioChannelScene, DestroyingAChannelGivesItsDeviceChannelBackSoRestartsDoNotPileThemUp) {
  AudioChannel& played = AddChannel("tap");
  AudioChannel& neverPlayed = AddChannel("chop");
  played.Play();
  const int deviceChannel = Device().Plays()[0].channel;
  // Destroying the component alone closes nothing, since this one never played and so never opened
  // a device channel.
  scene_.Destroy(neverPlayed);
  EXPECT_TRUE(Device().Closed().empty());
  // Here the whole object goes. No tick follows before the check, so the device channel has to be
  // closed during Destroy and not when the frame ends.
  scene_.Destroy(played.Object());
  EXPECT_EQ(Device().Closed(), std::deque<int>{deviceChannel});
}

TEST(AudioChannelTeardown, ChannelsStillOpenWhenTheSceneGoesAreClosed) {
  RecordingAudioDevice device;
  {
    tidepaw_test::HeadlessScene scene;
    scene.GetPlatform().SetAudio(device);
    auto& channel = scene.CreateObject("Music").Add<AudioChannel>();
    channel.clip.id = "island_theme";
    channel.Play();
  }
  EXPECT_EQ(device.Closed(), std::deque<int>{0});
}

// The channel as content authors it: fields and operations by the names the scene data uses.
class AudioChannelData : public content_test::ContentFolder {
 protected:
  // Both steps must precede loading: the registration lets the JSON type name resolve, and the
  // clip named by the scene needs its file in the sounds folder.
  AudioChannelData() {
    registry_.AddComponent<AudioChannel>("AudioChannel");
    std::filesystem::create_directories(dir_.Path() / "sounds");
    prefs_test::WriteFile(dir_.Path() / "sounds" / "island_theme.wav", "");
  }
};

TEST_F(AudioChannelData, SceneDataSetsEveryFieldAndBindsTheOperations) {
  Write("scene.json", R"({"objects": [
    {"name": "Music", "components": [{"type": "AudioChannel", "clip": "island_theme", "volume": 0.4,
                                      "loop": true, "playOnStart": true}]},
    {"name": "Mute", "components": [{"type": "Gadget", "onFire": [
      {"target": "Music:AudioChannel", "operation": "SetVolume", "argument": 0.1},
      {"target": "Music:AudioChannel", "operation": "Stop"},
      {"target": "Music:AudioChannel", "operation": "Play"}]}]}
  ]})");
  ASSERT_TRUE(LoadAndBuild()) << Listing();
  const RecordingAudioDevice& device = scene_.GetPlatform().NullAudio();
  // The test itself ticks nothing, so the playOnStart play must already be recorded when
  // LoadAndBuild returns.
  ASSERT_EQ(device.Plays().size(), 1u);
  EXPECT_EQ(device.Plays()[0].clip, "island_theme");
  EXPECT_FLOAT_EQ(device.Plays()[0].volume, 0.4f);
  EXPECT_TRUE(device.Plays()[0].loop);

  // One Invoke runs the three bound operations in their listed order: the volume becomes 0.1, the
  // clip stops, then it plays again. The second play therefore carries 0.1 where the first carried
  // 0.4.
  On<content_test::Gadget>("Mute").onFire.Invoke();
  EXPECT_EQ(device.Stops().size(), 1u);
  ASSERT_EQ(device.Plays().size(), 2u);
  EXPECT_FLOAT_EQ(device.Plays()[1].volume, 0.1f);
}

TEST_F(AudioChannelData, AClipThatIsNotInTheSoundsFolderIsAFaultOfTheData) {
  Write(
      "scene.json",
      R"({"objects": [{"name": "Music", "components": [{"type": "AudioChannel", "clip": "islnd_theme"}]}]})");
  // The fixture created only island_theme.wav, so the misspelled id matches no file and the load
  // must fail with that id in the listing.
  EXPECT_FALSE(LoadAndBuild());
  EXPECT_NE(Listing().find("islnd_theme"), std::string::npos) << Listing();
}

TEST(RecordingAudioDevice, KeepsOnlyTheLatestRecordsAndForgetsClosedChannels) {
  RecordingAudioDevice device;
  // Three times the limit forces old records out. PlayCount still counts every round, while each
  // list holds just the last third.
  const std::size_t rounds = RecordingAudioDevice::kKeptRecords * 3;
  for (std::size_t i = 0; i < rounds; ++i) {
    const int channel = device.OpenChannel();
    device.Play(channel, "tap" + std::to_string(i), 0.5f, false);
    device.Stop(channel);
    device.CloseChannel(channel);
  }
  EXPECT_EQ(device.PlayCount(), rounds);
  ASSERT_EQ(device.Plays().size(), RecordingAudioDevice::kKeptRecords);
  // Rounds count from 0, so the newest clip carries rounds - 1; finding it at the back shows that
  // the oldest entries were the ones dropped.
  EXPECT_EQ(device.Plays().back().clip, "tap" + std::to_string(rounds - 1));
  EXPECT_EQ(device.Stops().size(), RecordingAudioDevice::kKeptRecords);
  EXPECT_EQ(device.Closed().size(), RecordingAudioDevice::kKeptRecords);
  // A closed channel's volume is gone with it: a fresh one reads full volume.
  EXPECT_FLOAT_EQ(device.Volume(0), 1.0f);
}

}  // namespace
