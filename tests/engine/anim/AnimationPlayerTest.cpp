#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/ContentFixture.h"
#include "engine/ui/UiImage.h"
#include "tests/HeadlessScene.h"

namespace {

using engine::AnimationPlayer;
using engine::AnimationState;
using engine::Color;
using engine::Log;
using Scene = tidepaw_test::HeadlessScene;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// World values pass through square roots and turns, so they are compared with a small allowance
// for rounding.
constexpr float kTolerance = 1e-4f;

// Makes a state without tracks, to which the caller adds those it needs. An empty next leads to
// the resting state when the state ends.
AnimationState Named(std::string name, bool loop = false, std::string next = {}) {
  AnimationState state;
  state.name = std::move(name);
  state.loop = loop;
  state.next = std::move(next);
  return state;
}

// A state that grows, moves up and turns over one second: scale 1 -> 3, offset 0 -> (2, 4),
// rotation 0 -> 90.
AnimationState Grow(std::string name = "Grow") {
  AnimationState state = Named(std::move(name));
  // All tracks are linear over the same second, so at time t the scale is 1 + 2t, the offset (2t,
  // 4t) and the rotation 90t.
  state.scale = {{0.0f, {1.0f, 1.0f}}, {1.0f, {3.0f, 3.0f}}};
  state.offset = {{0.0f, {0.0f, 0.0f}}, {1.0f, {2.0f, 4.0f}}};
  state.rotation = {{0.0f, 0.0f}, {1.0f, 90.0f}};
  return state;
}

// A state that only moves right by `distance` over `length` seconds.
AnimationState Slide(std::string name, float length, float distance, bool loop = false,
                     std::string next = {}) {
  AnimationState state = Named(std::move(name), loop, std::move(next));
  // The last key also sets the length of the state. With a length of 0.5 and a distance of 2, the
  // offset at 0.25 s is 1.
  state.offset = {{0.0f, {0.0f, 0.0f}}, {length, {distance, 0.0f}}};
  return state;
}

// Moves right by 4 over one second, its keys written the wrong way round.
AnimationState Backwards(std::string name) {
  AnimationState state = Named(std::move(name));
  state.offset = {{1.0f, {4.0f, 0.0f}}, {0.0f, {0.0f, 0.0f}}};
  return state;
}

float Length(Vec3 v) { return std::sqrt(v.SqrMagnitude()); }

// An object under an untransformed parent with a player on it. Its local values stay at rest,
// so what the world functions show is the animation pose alone.
class AnimationPlayerTest : public ::testing::Test {
 protected:
  // Each member is made from the ones above it, so their order must stay.
  Scene scene;
  SceneObject& canvas = scene.CreateObject("Canvas");
  SceneObject& slot = scene.CreateObject("Slot", &canvas);
  AnimationPlayer& player = slot.Add<AnimationPlayer>();

  // Steps such as 0.25 and 0.375 are exact in binary, so the summed time meets a key or the end of
  // a state without rounding error.
  void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) scene.Tick(dt);
  }

  // Equals the animation offset only while the slot and its parent stand at the origin.
  Vec3 Offset() const { return slot.WorldPosition(); }
  // Measures how long the slot's unit axes are in world space. Subtracting the origin takes the
  // offset out, and a turn does not change a length, so only the scale is left. A negative scale
  // would read as positive.
  Vec2 Scale() const {
    const Vec3 origin = slot.WorldPosition();
    return {Length(slot.LocalToWorld({1.0f, 0.0f, 0.0f}) - origin),
            Length(slot.LocalToWorld({0.0f, 1.0f, 0.0f}) - origin)};
  }
  float Rotation() const { return slot.WorldRotation(); }

  void ExpectAtRest() const {
    EXPECT_NEAR(Offset().x, 0.0f, kTolerance);
    EXPECT_NEAR(Offset().y, 0.0f, kTolerance);
    EXPECT_NEAR(Rotation(), 0.0f, kTolerance);
    EXPECT_NEAR(Scale().x, 1.0f, kTolerance);
    EXPECT_NEAR(Scale().y, 1.0f, kTolerance);
  }
};

TEST_F(AnimationPlayerTest, PoseTracksBlendLinearlyBetweenKeysAndHoldOutsideThem) {
  AnimationState state = Grow();
  // Three keys, so a sample in the second span must use the second span.
  state.offset = {{0.25f, {0.0f, 0.0f}}, {0.5f, {8.0f, 0.0f}}, {1.0f, {0.0f, 4.0f}}};
  player.states = {state};
  player.Play("Grow");

  struct Case {
    float at;
    Vec2 offset;
    float rotation;
    float scale;
  };
  // Scale and rotation still come from Grow: at 0.375 s they are 1 + 0.75 = 1.75 and 90 * 0.375 =
  // 33.75. The second offset span runs from (8, 0) to (0, 4), so its middle is (4, 2); the y value
  // tells it from the middle of the first span, where x is 4 as well.
  const std::vector<Case> cases = {
      {0.125f, {0.0f, 0.0f}, 11.25f, 1.25f},  // before the first offset key: its value holds
      {0.375f, {4.0f, 0.0f}, 33.75f, 1.75f},  // halfway through the first offset span
      {0.75f, {4.0f, 2.0f}, 67.5f, 2.5f},     // halfway through the second
  };
  float now = 0.0f;
  for (const Case& c : cases) {
    // Tick takes a step and not a moment, so the time of the previous sample is subtracted.
    scene.Tick(c.at - now);
    now = c.at;
    SCOPED_TRACE("at " + std::to_string(c.at));
    EXPECT_NEAR(player.StateTime(), c.at, kTolerance);
    EXPECT_NEAR(Offset().x, c.offset.x, kTolerance);
    EXPECT_NEAR(Offset().y, c.offset.y, kTolerance);
    EXPECT_NEAR(Rotation(), c.rotation, kTolerance);
    EXPECT_NEAR(Scale().x, c.scale, kTolerance);
    EXPECT_NEAR(Scale().y, c.scale, kTolerance);
  }
}

TEST_F(AnimationPlayerTest, AStateThatEndsShowsItsLastKeyThenGoesOn) {
  struct Case {
    std::string next;
    std::string after;  // the state that follows
    float afterOffset;  // its pose one frame later
  };
  const std::vector<Case> cases = {
      {"", "New State", 0.0f},  // empty: the resting state, which here is the rest pose
      {"Hold", "Hold", 5.0f},   // named: that state, from its start
      {"New State", "New State", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("next '" + c.next + "'");
    // A single key holds at every time, and looping keeps the state current for as long as the
    // case runs.
    AnimationState hold = Named("Hold", true);
    hold.offset = {{0.0f, {5.0f, 0.0f}}};
    player.states = {Slide("Bounce", 0.5f, 2.0f, false, c.next), hold};
    player.Play("Bounce");

    Frames(1, 0.25f);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(Offset().x, 1.0f, kTolerance);

    Frames(1, 0.375f);  // past the end: the frame shows the last key, not beyond it
    EXPECT_NEAR(Offset().x, 2.0f, kTolerance);
    // The switch happens within the same frame: the pose is still the last key of Bounce, while
    // the current state is already the next one at time 0. The 0.125 s that ran past the end are
    // dropped, not carried over.
    EXPECT_EQ(player.CurrentState(), c.after);
    EXPECT_FLOAT_EQ(player.StateTime(), 0.0f);

    Frames(1, 0.25f);
    EXPECT_NEAR(Offset().x, c.afterOffset, kTolerance);
    EXPECT_EQ(player.CurrentState(), c.after);
  }
}

TEST_F(AnimationPlayerTest, AfterAStateEndsTheRestPoseHasNoOffsetRotationOrScale) {
  player.states = {Grow()};
  player.Play("Grow");
  // The fourth frame reaches the end at 1 s and still shows the last key; the fifth is needed to
  // show the rest pose.
  Frames(5, 0.25f);
  EXPECT_EQ(player.CurrentState(), "New State");
  EXPECT_FALSE(player.IsPlaying());
  ExpectAtRest();
}

TEST_F(AnimationPlayerTest, ALoopingStateWrapsAroundItsLengthAndKeepsPlaying) {
  player.states = {Slide("Wiggle", 1.0f, 4.0f, true)};
  player.Play("Wiggle");
  Frames(5, 0.25f);  // 1.25 s into a 1 s loop
  EXPECT_EQ(player.CurrentState(), "Wiggle");
  EXPECT_TRUE(player.IsPlaying());
  // 1.25 s wraps to 0.25 s, a quarter of the way to 4, so the offset is 1.
  EXPECT_NEAR(player.StateTime(), 0.25f, kTolerance);
  EXPECT_NEAR(Offset().x, 1.0f, kTolerance);
}

TEST_F(AnimationPlayerTest, ALoopingRestingStateStartsWithoutBeingPlayed) {
  player.restingState = "Idle";
  player.states = {Slide("Idle", 1.0f, 4.0f, true)};
  // Three frames give 0.75 s and an offset of 3, so the very first frame already counts towards
  // the state's time.
  Frames(3, 0.25f);
  EXPECT_EQ(player.CurrentState(), "Idle");
  EXPECT_NEAR(Offset().x, 3.0f, kTolerance);
}

TEST_F(AnimationPlayerTest, SpeedTwoPlaysAStateInHalfItsLength) {
  player.states = {Slide("Bounce", 1.0f, 2.0f)};
  // Set before Play, which must leave the speed as it is.
  player.SetSpeed(2.0f);
  player.Play("Bounce");
  Frames(1, 0.25f);
  EXPECT_NEAR(player.StateTime(), 0.5f, kTolerance);
  EXPECT_NEAR(Offset().x, 1.0f, kTolerance);
  // Two frames at double speed add up to exactly 1 s; reaching the end is enough to finish the
  // state, without passing it.
  Frames(1, 0.25f);
  EXPECT_EQ(player.CurrentState(), "New State");
}

TEST_F(AnimationPlayerTest, ColourKeysTintTheImageOnTheSameObject) {
  auto& image = slot.Add<engine::UiImage>();
  // An image on a child, to show that the tint stays on the player's own object.
  auto& childImage = scene.CreateObject("Icon", &slot).Add<engine::UiImage>();
  AnimationState flash = Named("Flash");
  flash.color = {{0.0f, {1.0f, 1.0f, 1.0f, 1.0f}}, {1.0f, {1.0f, 0.0f, 0.5f, 0.0f}}};
  player.states = {flash};
  player.Play("Flash");
  Frames(1, 0.5f);
  // Half a second is the middle of the track: green goes from 1 to 0 and gives 0.5, blue goes from
  // 1 to 0.5 and gives 0.75.
  EXPECT_NEAR(image.color.r, 1.0f, kTolerance);
  EXPECT_NEAR(image.color.g, 0.5f, kTolerance);
  EXPECT_NEAR(image.color.b, 0.75f, kTolerance);
  EXPECT_NEAR(image.color.a, 0.5f, kTolerance);
  EXPECT_EQ(childImage.color, Color{});
}

TEST_F(AnimationPlayerTest, SpriteKeysStepFromFrameToFrame) {
  auto& image = slot.Add<engine::UiImage>();
  AnimationState blink = Named("Blink");
  blink.sprites = {{0.0f, {"open"}}, {0.5f, {"half"}}, {1.0f, {"shut"}}};
  player.states = {blink};
  player.Play("Blink");
  // Play shows the first key at once, before any tick.
  EXPECT_EQ(image.sprite.id, "open");
  // Sprites do not blend: the latest key that is not after the current time is shown. The samples
  // fall at 0.25, 0.5, 0.75 and 1 s, so the key at 0.5 counts from 0.5 itself.
  const std::vector<std::string> shown = {"open", "half", "half", "shut"};
  for (std::size_t i = 0; i < shown.size(); ++i) {
    Frames(1, 0.25f);
    EXPECT_EQ(image.sprite.id, shown[i]) << "at " << 0.25f * static_cast<float>(i + 1);
  }
}

TEST_F(AnimationPlayerTest, AnUnknownStateLogsOneErrorAndTheCurrentStatePlaysOn) {
  player.states = {Slide("Bounce", 1.0f, 2.0f)};
  player.Play("Bounce");
  Frames(1, 0.25f);
  Log::Capture log;
  player.Play("Sahke");
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("Canvas/Slot"), std::string::npos) << log.Errors()[0];
  EXPECT_NE(log.Errors()[0].find("'Sahke'"), std::string::npos) << log.Errors()[0];
  EXPECT_EQ(player.CurrentState(), "Bounce");
  EXPECT_NEAR(player.StateTime(), 0.25f, kTolerance);
  // The count goes up for an unknown name too, so it tells how often a state was asked for, not
  // how often one started.
  EXPECT_EQ(player.PlayCount("Sahke"), 1);
}

TEST_F(AnimationPlayerTest, PlayingTheStateThatPlaysRestartsItFromZero) {
  player.states = {Slide("Bounce", 1.0f, 2.0f)};
  player.Play("Bounce");
  Frames(3, 0.25f);
  player.Play("Bounce");
  EXPECT_FLOAT_EQ(player.StateTime(), 0.0f);
  // The offset stood at 1.5 before the restart, and Play puts it back without waiting for a tick.
  EXPECT_NEAR(Offset().x, 0.0f, kTolerance);
  Frames(1, 0.25f);
  EXPECT_NEAR(Offset().x, 0.5f, kTolerance);
  EXPECT_EQ(player.PlayCount("Bounce"), 2);
}

TEST_F(AnimationPlayerTest, ThePoseComposesWithTheParentsTransform) {
  canvas.SetLocalPosition({10.0f, 0.0f, 0.0f});
  canvas.SetLocalRotation(90.0f);
  canvas.SetLocalScale({2.0f, 2.0f, 1.0f});
  slot.SetLocalPosition({1.0f, 0.0f, 0.0f});
  slot.SetLocalRotation(10.0f);
  AnimationState tilt = Named("Tilt");
  // Single keys at time 0 hold throughout, and Play applies them at once, so this test needs no
  // tick.
  tilt.scale = {{0.0f, {3.0f, 3.0f}}};
  tilt.offset = {{0.0f, {1.0f, 0.0f}}};
  tilt.rotation = {{0.0f, 20.0f}};
  player.states = {tilt};
  player.Play("Tilt");

  // Shown at local (1, 0) + offset (1, 0) = (2, 0) in the parent; scaled by 2 and turned by
  // 90 degrees that is (0, 4), moved by (10, 0).
  EXPECT_NEAR(slot.WorldPosition().x, 10.0f, kTolerance);
  EXPECT_NEAR(slot.WorldPosition().y, 4.0f, kTolerance);
  // The parent's 90, the slot's own 10 and the pose's 20 add up to 120; the scale below is the
  // parent's 2 times the pose's 3.
  EXPECT_NEAR(slot.WorldRotation(), 120.0f, kTolerance);
  EXPECT_NEAR(Scale().x, 6.0f, kTolerance);
  // The way back has to undo the pose as well, or the point would not return to where it started.
  const Vec3 back = slot.WorldToLocal(slot.LocalToWorld({0.5f, -2.0f, 0.0f}));
  EXPECT_NEAR(back.x, 0.5f, kTolerance);
  EXPECT_NEAR(back.y, -2.0f, kTolerance);

  // A world setter places the object so that it shows there, pose included.
  slot.SetWorldPosition({3.0f, 3.0f, 0.0f});
  // The pose still adds its 20 degrees and the parent 90, so the local rotation has to become -65
  // for the object to show 45.
  slot.SetWorldRotation(45.0f);
  EXPECT_NEAR(slot.WorldPosition().x, 3.0f, kTolerance);
  EXPECT_NEAR(slot.WorldPosition().y, 3.0f, kTolerance);
  EXPECT_NEAR(slot.WorldRotation(), 45.0f, kTolerance);
}

// Sets its object's local position in every Update, as layout does.
class PinToPlace : public engine::Component {
 protected:
  // If the player wrote its offset into the local position, this would wipe it out in every tick.
  void Update() override { Object().SetLocalPosition({5.0f, 5.0f, 0.0f}); }
};

TEST_F(AnimationPlayerTest, ThePoseSurvivesLayoutSettingTheLocalPositionEveryFrame) {
  slot.Add<PinToPlace>();
  player.states = {Slide("Bounce", 1.0f, 2.0f)};
  player.Play("Bounce");
  Frames(2, 0.25f);
  // Layout's 5 plus half of the slide's 2, after 0.5 s.
  EXPECT_NEAR(slot.WorldPosition().x, 6.0f, kTolerance);
  EXPECT_NEAR(slot.WorldPosition().y, 5.0f, kTolerance);
  EXPECT_EQ(slot.LocalPosition(), (Vec3{5.0f, 5.0f, 0.0f}));
  // Four more frames bring the time to 1.5 s, past the end of the slide, so only layout's place is
  // left.
  Frames(4, 0.25f);
  EXPECT_NEAR(slot.WorldPosition().x, 5.0f, kTolerance);
}

TEST_F(AnimationPlayerTest, HidingTheObjectReturnsItToTheRestPose) {
  player.states = {Grow()};
  player.Play("Grow");
  // Halfway through Grow the scale is 2 and the rotation 45, so a pose left standing would be
  // noticed.
  Frames(1, 0.5f);
  // No tick follows, so the return to rest has to happen within Hide itself.
  slot.Hide();
  ExpectAtRest();
}

TEST_F(AnimationPlayerTest, AuthoringFaultsAreReportedOnceOnFirstActivationNamingObjectAndState) {
  struct Case {
    std::string name;
    AnimationState state;
    std::string words;
  };
  AnimationState tinted = Named("Wobble");
  // The object made below gets no UiImage, so this track has nothing to tint.
  tinted.color = {{0.0f, Color{}}};
  const std::vector<Case> cases = {
      {"keys out of order", Backwards("Wobble"), "out of time order in offset"},
      {"unknown next", Slide("Wobble", 1.0f, 1.0f, false, "Idel"), "unknown state 'Idel'"},
      {"colour without an image", tinted, "no UiImage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new object for each case, because the check runs on first activation and would not run
    // again on one already active.
    SceneObject& object = scene.CreateObject("Crate", &canvas);
    auto& authored = object.Add<AnimationPlayer>();
    authored.states = {c.state};
    // Capturing starts before the first frame, when the check runs. Three frames and a Play may
    // still add up to only one error.
    Log::Capture log;
    Frames(3, 0.25f);
    authored.Play("Wobble");
    ASSERT_EQ(log.Errors().size(), 1u);
    const std::string line = log.Errors()[0];
    EXPECT_NE(line.find("Canvas/Crate"), std::string::npos) << line;
    EXPECT_NE(line.find("'Wobble'"), std::string::npos) << line;
    EXPECT_NE(line.find(c.words), std::string::npos) << line;
    scene.Destroy(object);
  }
}

TEST_F(AnimationPlayerTest, KeysOutOfOrderPlaySortedByTime) {
  player.states = {Backwards("Wobble")};
  // Takes in the error about the key order, which this test does not look at.
  Log::Capture log;
  player.Play("Wobble");
  Frames(1, 0.25f);
  // In time order the keys run from 0 to 4 over one second, so 0.25 s shows 1.
  EXPECT_NEAR(Offset().x, 1.0f, kTolerance);
}

// Reads players from a content folder, as the game's scene data authors them.
class AnimationSceneData : public content_test::ContentFolder {
 protected:
  // A component type has to be registered under the name the scene data uses before the scene is
  // built.
  AnimationSceneData() {
    registry_.AddComponent<AnimationPlayer>("AnimationPlayer");
    registry_.AddComponent<engine::UiImage>("UiImage");
  }
  // The argument is pasted in as raw JSON, so it must be whole members without a comma at the end.
  // The UiImage beside the player gives colour and sprite tracks something to change.
  void WritePlayer(const std::string& fields) {
    Write("scene.json", R"({"objects": [{"name": "Slot", "components": [{"type": "UiImage"},
        {"type": "AnimationPlayer", )" +
                            fields + "}]}]}");
  }
};

TEST_F(AnimationSceneData, StatesAuthoredInSceneDataPlayEveryTrack) {
  AddSprite("open");
  AddSprite("shut");
  WritePlayer(R"("restingState": "Idle", "speed": 1, "states": [
      {"name": "Pop", "next": "Idle",
       "scale": [{"t": 0, "value": [1, 1]}, {"t": 0.5, "value": [2, 3]}],
       "offset": [{"t": 0, "value": [0, 0]}, {"t": 0.5, "value": [0, 4]}],
       "rotation": [{"t": 0, "value": 0}, {"t": 0.5, "value": 30}],
       "color": [{"t": 0, "value": {"r": 1, "g": 1, "b": 1, "a": 1}}, {"t": 0.5, "value": {"r": 0, "g": 1, "b": 1, "a": 1}}],
       "sprites": [{"t": 0, "sprite": "open"}, {"t": 0.25, "sprite": "shut"}]},
      {"name": "Idle", "loop": true, "rotation": [{"t": 0, "value": 0}, {"t": 2, "value": 8}]}])");
  ASSERT_TRUE(LoadAndBuild()) << Listing();
  auto& player = On<AnimationPlayer>("Slot");
  auto& image = On<engine::UiImage>("Slot");
  SceneObject& slot = At("Slot");

  player.Play("Pop");
  // Halfway through Pop's 0.5 s: offset 2, rotation 15, red 0.5, and the second sprite starts at
  // exactly this time.
  scene_.Tick(0.25f);
  EXPECT_NEAR(slot.WorldPosition().y, 2.0f, kTolerance);
  EXPECT_NEAR(slot.WorldRotation(), 15.0f, kTolerance);
  // Measured along y, where the scale is 2; along x it would be 1.5, so swapped axes would show.
  EXPECT_NEAR(Length(slot.LocalToWorld({0.0f, 1.0f, 0.0f}) - slot.WorldPosition()), 2.0f, kTolerance);
  EXPECT_NEAR(image.color.r, 0.5f, kTolerance);
  EXPECT_EQ(image.sprite.id, "shut");

  scene_.Tick(0.25f);
  // The tick before ended Pop and left Idle at time 0, so this whole second belongs to Idle: half
  // of its 2 s gives half of 8 degrees.
  scene_.Tick(1.0f);
  EXPECT_EQ(player.CurrentState(), "Idle");
  EXPECT_NEAR(slot.WorldRotation(), 4.0f, kTolerance);
}

TEST_F(AnimationSceneData, AMalformedKeyIsReportedWithItsPlace) {
  WritePlayer(
      R"("states": [{"name": "Pop", "scale": [{"t": 0, "value": [1, 1]}, {"t": "soon", "value": [2]}]}])");
  EXPECT_FALSE(LoadAndBuild());
  // Reading goes on after the bad time, so one load reports both faults of the key. Places count
  // from 0, which makes scale[1] the second key, and its value lacks the second number.
  ASSERT_EQ(errors_.size(), 2u) << Listing();
  EXPECT_EQ(errors_[0].where.field, "AnimationPlayer.states[0].scale[1].t");
  EXPECT_EQ(errors_[1].where.field, "AnimationPlayer.states[0].scale[1].value");
}

}  // namespace
