#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/HeadlessScene.h"
#include "tests/game/character/CatFixture.h"

namespace game_test {
namespace {

using engine::SceneObject;
using engine::Vec3;

// A character moved by hand, frame by frame, with two skins: the worn one and a spare, hidden.
class FacingByHand : public ::testing::Test {
 protected:
  FacingByHand() {
    // The body is placed before the first tick, which makes x = -3 the starting point; the way
    // there from the origin must not count as a step to the left.
    body.SetLocalPosition({-3.0f, 1.0f, 0.0f});
    AddWalkAndIdle(art.Add<engine::AnimationPlayer>());
    AddWalkAndIdle(spare.Add<engine::AnimationPlayer>());
    spare.Hide();
    looks.animator = art.Get<engine::AnimationPlayer>();
    looks.rotatedGO = &art;
    scene.Tick(kStep);
  }

  // One placement and one tick, so each call is a single step as the controller sees it.
  void MoveTo(float x, float y = 1.0f) {
    body.SetLocalPosition({x, y, 0.0f});
    scene.Tick(kStep);
  }

  tidepaw_test::HeadlessScene scene;
  SceneObject& body = scene.CreateObject("Cat");
  SceneObject& art = scene.CreateObject("Art", &body);
  SceneObject& spare = scene.CreateObject("Spare", &body);
  game::AnimationController& looks = body.Add<game::AnimationController>();
};

struct FacingCase {
  const char* name;
  std::vector<Vec3> path;
  // True when the art ends up facing smaller x.
  bool turned;
};

void PrintTo(const FacingCase& c, std::ostream* out) { *out << c.name; }

// The fixture is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class FacingAlongAPath : public FacingByHand, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(FacingAlongAPath, FacesTheLastSidewaysStepAndKeepsItOtherwise) {
  for (const Vec3& at : GetParam().path) MoveTo(at.x, at.y);
  EXPECT_EQ(art.IsTurnedAround(), GetParam().turned);
}

// From x = -3, a step to -3.5 turns the art and a step back to -3 undoes it; a repeated point or a
// change of y alone has no sideways part and keeps what was there.
INSTANTIATE_TEST_SUITE_P(
    Cases, FacingAlongAPath,
    ::testing::Values(
        FacingCase{"StandingAwayFromTheOriginKeepsTheAuthoredFacing", {{-3.0f, 1.0f, 0.0f}}, false},
        FacingCase{"StepsToSmallerXTurnTheArtAround", {{-3.5f, 1.0f, 0.0f}}, true},
        FacingCase{"StepsToLargerXFaceItForward", {{-3.5f, 1.0f, 0.0f}, {-3.0f, 1.0f, 0.0f}}, false},
        FacingCase{"StandingStillKeepsTheFacing", {{-3.5f, 1.0f, 0.0f}, {-3.5f, 1.0f, 0.0f}}, true},
        FacingCase{"GoingStraightUpKeepsTheFacing", {{-3.5f, 1.0f, 0.0f}, {-3.5f, 3.0f, 0.0f}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FacingByHand, AnotherSkinTakesOverTheArtWithItsFacingAndPlaysFromThen) {
  MoveTo(-4.0f);
  ASSERT_TRUE(art.IsTurnedAround());
  auto& sparePlayer = *spare.Get<engine::AnimationPlayer>();

  // No tick follows before the checks, so hiding, showing and handing over the facing all happen
  // inside this call.
  looks.SetAnimator(&sparePlayer);
  EXPECT_FALSE(art.IsShown());
  EXPECT_TRUE(spare.IsShown());
  EXPECT_TRUE(spare.IsTurnedAround());

  MoveTo(-3.0f);
  EXPECT_FALSE(spare.IsTurnedAround());
  EXPECT_TRUE(art.IsTurnedAround()) << "the art put away stays as it was";
  looks.Walk();
  EXPECT_EQ(sparePlayer.CurrentState(), "Walk");
  EXPECT_EQ(art.Get<engine::AnimationPlayer>()->PlayCount("Walk"), 0);
}

TEST(Facing, TheCatWalksWithTheWalkCycleFacingItsWayAndIdlesWhereItStops) {
  CatIsland island;
  island.Step();
  EXPECT_EQ(island.Skin().CurrentState(), "Idle");

  island.Mover().SetDestination({-2.0f, -2.0f, 0.0f});
  island.Step();
  EXPECT_EQ(island.Skin().CurrentState(), "Walk");
  EXPECT_TRUE(island.Art().IsTurnedAround());
  ASSERT_TRUE(island.WalkUntilStopped());
  EXPECT_EQ(island.Skin().CurrentState(), "Idle");
  EXPECT_TRUE(island.Art().IsTurnedAround());

  island.Mover().SetDestination({1.0f, -2.0f, 0.0f});
  ASSERT_TRUE(island.WalkUntilStopped());
  EXPECT_FALSE(island.Art().IsTurnedAround());
  // One Walk for each of the two trips; Idle has one more, from the first frame. A cycle restarted
  // on each frame would give far higher counts.
  EXPECT_EQ(island.Skin().PlayCount("Walk"), 2);
  EXPECT_EQ(island.Skin().PlayCount("Idle"), 3);
}

}  // namespace
}  // namespace game_test
