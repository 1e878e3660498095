/*
 * Checks how sound effects share a fixed pool of channels taken in turn, and how volume, a
 * destroyed channel and a replaced or destroyed board affect them. A test picks the pool size
 * through SoundWorld, calls Launch before it touches the board, and then compares the plays the
 * device logged with the clip each pool slot holds. The turn is kept in currentIndex, which is
 * left one past the slot just used and is brought back into the pool by the next Play.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/game/settings/SettingsFixture.h"

namespace settings_test {
namespace {

// The device channels the effects played on, in order; the music is left out.
std::vector<int> EffectChannels(SoundWorld& world) {
  std::vector<int> channels;
  // Music is told apart only by its clip id, so a test effect must not use that name.
  for (const auto& play : world.Device().Plays())
    if (play.clip != "island_theme") channels.push_back(play.channel);
  return channels;
}

// Lists the last clip given to each slot by pool index; a slot that has not played yet reads as an
// empty string.
std::vector<std::string> PoolClips(SoundWorld& world, int size) {
  std::vector<std::string> clips;
  for (int i = 0; i < size; ++i) clips.push_back(world.Effect(i).clip.id);
  return clips;
}

TEST(SoundBoard, WithOneEffectChannelEveryEffectCutsOffThePreviousOne) {
  SoundWorld world(1);
  world.Launch();
  for (const char* clip : {"tap", "chop", "mine"}) {
    world.Board().Play({clip});
    EXPECT_EQ(world.Board().currentIndex, 1);
  }
  const std::vector<int> channels = EffectChannels(world);
  ASSERT_EQ(channels.size(), 3u);
  EXPECT_EQ(std::set<int>(channels.begin(), channels.end()).size(), 1u);
  EXPECT_EQ(world.Device().Current(channels[0]), "mine");
  EXPECT_EQ(world.Effect(0).clip.id, "mine");
}

TEST(SoundBoard, WithFourChannelsEffectsTakeThemInTurnAndTheFifthCutsOffOnlyTheFirst) {
  SoundWorld world(4);
  world.Launch();
  // The slots taken are 0, 1, 2, 3 and 0 again, so reel replaces tap and the other three clips
  // stay.
  for (const char* clip : {"tap", "chop", "mine", "dig", "reel"}) world.Board().Play({clip});

  const std::vector<int> channels = EffectChannels(world);
  ASSERT_EQ(channels.size(), 5u);
  EXPECT_EQ(std::set<int>(channels.begin(), channels.begin() + 4).size(), 4u);
  EXPECT_EQ(channels[4], channels[0]);
  EXPECT_EQ(PoolClips(world, 4), (std::vector<std::string>{"reel", "chop", "mine", "dig"}));
  EXPECT_EQ(world.Device().Current(channels[0]), "reel");
  EXPECT_EQ(world.Device().Current(channels[3]), "dig");
  EXPECT_NE(channels[0], world.MusicChannel());
}

TEST(SoundBoard, TheIndexWrapsBeforeAChannelIsChosenAndNeverPointsPastThePool) {
  struct Case {
    int start;
    int used;
    int after;
  };
  // From 3 the last slot plays and 4 is left behind; from 4, 9 or -1 the index falls back to 0
  // before the slot is chosen, leaving 1.
  for (const Case& c : {Case{0, 0, 1}, Case{3, 3, 4}, Case{4, 0, 1}, Case{9, 0, 1}, Case{-1, 0, 1}}) {
    SCOPED_TRACE(c.start);
    SoundWorld world(4);
    world.Launch();
    world.Board().currentIndex = c.start;
    world.Board().Play({"tap"});
    std::vector<std::string> expected(4);
    expected[static_cast<std::size_t>(c.used)] = "tap";
    EXPECT_EQ(PoolClips(world, 4), expected);
    EXPECT_EQ(world.Board().currentIndex, c.after);
  }
}

TEST(SoundBoard, EachEffectStartsFromTheBeginningOnItsChannel) {
  SoundWorld world(1);
  world.Launch();
  world.Board().Play({"tap"});
  world.Board().Play({"tap"});
  EXPECT_EQ(world.PlaysOf("tap"), 2);
}

TEST(SoundBoard, SoundVolumeReachesEveryEffectChannelAndMusicVolumeOnlyTheMusic) {
  SoundWorld world(3);
  world.Launch();
  for (const char* clip : {"tap", "chop", "mine"}) world.Board().Play({clip});

  world.Board().SoundVolume(0.25f);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(world.Effect(i).Volume(), 0.25f) << "effect " << i;
  for (int channel : EffectChannels(world)) EXPECT_FLOAT_EQ(world.Device().Volume(channel), 0.25f);
  EXPECT_FLOAT_EQ(world.Device().Volume(world.MusicChannel()), 1.0f);

  world.Board().MusicVolume(0.5f);
  EXPECT_FLOAT_EQ(world.Device().Volume(world.MusicChannel()), 0.5f);
  EXPECT_FLOAT_EQ(world.Effect(0).Volume(), 0.25f);
}

TEST(SoundBoard, APoolWithoutChannelsPlaysNothing) {
  SoundWorld world(0);
  world.Launch();
  world.Board().Play({"tap"});
  world.Board().SoundVolume(0.0f);
  EXPECT_TRUE(EffectChannels(world).empty());
}

TEST(SoundBoard, ADestroyedChannelInThePoolLosesItsTurnAndTheOthersPlayOn) {
  SoundWorld world(2);
  world.Launch();
  // The tap falls on the destroyed slot 0 and stays silent, but the index still moves to 1, so
  // chop gets slot 1.
  world.Scene().Destroy(world.At("Audio/Effect0"));
  world.Board().Play({"tap"});
  EXPECT_TRUE(EffectChannels(world).empty());
  EXPECT_EQ(world.Board().currentIndex, 1);
  world.Board().Play({"chop"});
  EXPECT_EQ(world.Effect(1).clip.id, "chop");
  EXPECT_EQ(world.PlaysOf("chop"), 1);
}

TEST(SoundBoard, AGoneSoundBoardIsLetGoSoTheSwitchesStillWorkWithoutIt) {
  SoundWorld world;
  world.Launch();
  // Instance must become null here, or MusicOff could reach for a destroyed board.
  world.Scene().Destroy(world.At("Audio"));
  EXPECT_EQ(game::Sound::Instance, nullptr);
  world.Panel().MusicOff();
  EXPECT_EQ(world.store.GetInt("music"), 0);
  EXPECT_EQ(world.Controls(), "music off, sound on");
}

TEST(SoundBoard, TheLastBoardCreatedIsTheOneEveryoneReaches) {
  SoundWorld world;
  world.Launch();
  game::Sound& first = world.Board();
  EXPECT_EQ(game::Sound::Instance, &first);
  game::Sound& second = world.Scene().CreateObject("Another").Add<game::Sound>();
  EXPECT_EQ(game::Sound::Instance, &second);
  // Destroying a board that is no longer the current one must leave Instance alone; clearing it
  // without a check would cut everyone off from the second.
  world.Scene().Destroy(first);
  EXPECT_EQ(game::Sound::Instance, &second);
}

}  // namespace
}  // namespace settings_test
