#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "tests/game/character/CatFixture.h"

namespace game_test {
namespace {

using engine::Vec3;

// The cat's island with a stone to tap, after the first frame; the mover's destinations are
// heard.
class TouchInput : public ::testing::Test {
 protected:
  TouchInput() { island.Step(); }

  CatIsland island;
  game::Interactable& stone = island.Add<game::Interactable>("Stone");
  Heard<Vec3> destinations{game::AIMover::OnNewDestination};
};

TEST_F(TouchInput, ATapOnTheGroundWalksTheCatThereWithAClick) {
  const Vec3 spot{-1.0f, 1.0f, 0.0f};
  island.Tap(spot);
  EXPECT_EQ(island.Plays("click"), 1);
  ASSERT_EQ(destinations.Count(), 1u);
  EXPECT_LT(CatIsland::Distance(destinations.Values()[0], spot), 0.02f);
  EXPECT_FALSE(island.Interactor().interactable);

  ASSERT_TRUE(island.WalkUntilStopped());
  EXPECT_LT(CatIsland::Distance(island.CatAt(), spot), 0.1f);
}

TEST_F(TouchInput, ATapOnAnInteractableSendsTheCatToItsInteractionPointAndMakesItTheTarget) {
  island.Tap(stone.Object().WorldPosition() + Vec3{0.3f, 0.3f, 0.0f});

  EXPECT_EQ(island.Interactor().interactable, &stone);
  ASSERT_EQ(destinations.Count(), 1u);
  EXPECT_EQ(destinations.Values()[0], stone.InteractPosition());
  EXPECT_EQ(island.Plays("click"), 1);
}

TEST_F(TouchInput, ATapOnOpenWaterDoesNothingAtAll) {
  island.Tap(stone.Object().WorldPosition());
  const Vec3 heading = island.Agent().Destination();

  island.Tap(CatIsland::kWater);

  EXPECT_EQ(island.Plays("click"), 1);
  EXPECT_EQ(destinations.Count(), 1u);
  EXPECT_EQ(island.Agent().Destination(), heading);
  EXPECT_EQ(island.Interactor().interactable, &stone);
}

TEST_F(TouchInput, OnlyTheFirstFrameOfTheFirstTouchCounts) {
  island.Press({-1.0f, 1.0f, 0.0f}, 0);
  island.Step();
  island.Step();
  island.Press({0.0f, -3.0f, 0.0f}, 1);
  EXPECT_EQ(destinations.Count(), 1u) << "a held finger and a second finger are ignored";
  EXPECT_EQ(island.Plays("click"), 1);

  island.Lift(0);
  island.Lift(1);
  island.Press({0.0f, -3.0f, 0.0f}, 1);
  EXPECT_EQ(destinations.Count(), 2u) << "once alone, a finger steers again";
}

TEST_F(TouchInput, WhileAWindowIsOpenTapsAreIgnored) {
  game::UIWindowBehaviour::IsWindowOpen = true;
  island.Tap(stone.Object().WorldPosition());
  island.Tap({-1.0f, 1.0f, 0.0f});

  EXPECT_EQ(destinations.Count(), 0u);
  EXPECT_EQ(island.Plays("click"), 0);
  EXPECT_FALSE(island.Interactor().interactable);
}

TEST_F(TouchInput, WhenTheCatMayNotMoveATapStillChoosesTheTargetAndClicksButTheCatStays) {
  island.Mover().isCanMove = false;
  island.Tap(stone.Object().WorldPosition());
  island.WalkUntilStopped(2.0f);

  EXPECT_EQ(island.Interactor().interactable, &stone);
  EXPECT_EQ(island.Plays("click"), 1);
  EXPECT_EQ(destinations.Count(), 0u);
  EXPECT_LT(CatIsland::Distance(island.CatAt(), CatIsland::kCatStart), 1e-4f);
}

TEST_F(TouchInput, StopMoveHaltsTheCatForgetsTheTargetAndRefusesWalksUntilLetMove) {
  island.Tap(stone.Object().WorldPosition());
  island.Step();
  ASSERT_FALSE(game::AIMover::IsStoped);

  island.Touch().StopMove();
  EXPECT_FALSE(island.Interactor().interactable);
  ASSERT_TRUE(island.WalkUntilStopped(1.0f));
  const Vec3 halted = island.CatAt();
  EXPECT_GT(CatIsland::Distance(halted, stone.InteractPosition()), 0.5f);
  EXPECT_TRUE(stone.IsCanInteract()) << "the stop is no arrival once the target is forgotten";

  island.Tap({-1.0f, 1.0f, 0.0f});
  island.WalkUntilStopped(2.0f);
  EXPECT_LT(CatIsland::Distance(island.CatAt(), halted), 1e-4f);

  island.Touch().LetMove();
  island.Tap({-1.0f, 1.0f, 0.0f});
  ASSERT_TRUE(island.WalkUntilStopped());
  EXPECT_LT(CatIsland::Distance(island.CatAt(), {-1.0f, 1.0f, 0.0f}), 0.1f);
}

TEST_F(TouchInput, ATapOnAnInteractableTheCatStandsAtUsesItInTheSameFrame) {
  island.Tap(stone.Object().WorldPosition());
  ASSERT_TRUE(island.WalkUntilStopped());
  stone.Activate();
  int used = 0;
  stone.onInteractEvent.Add([&] { ++used; });

  island.Press(stone.Object().WorldPosition());

  EXPECT_EQ(used, 1);
}

TEST_F(TouchInput, AFingerOnAButtonOverTheGroundPressesTheButtonAndLeavesTheCatWhereItIs) {
  engine::UiSystem::Install(island.Scene());
  engine::SceneObject& bubble = island.Scene().CreateObject("Bubble");
  bubble.SetLocalPosition({-1.0f, 1.0f, 0.0f});
  bubble.Add<engine::Canvas>().worldSpace = true;
  bubble.Add<engine::UiRect>().size = {120, 60};
  bubble.Add<engine::UiImage>();
  const auto& button = bubble.Add<engine::UiButton>();
  island.Step();

  island.Press({-1.0f, 1.0f, 0.0f});

  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(destinations.Count(), 0u) << "the ground under the button took the press too";
  EXPECT_EQ(island.Plays("click"), 0);
}

}  // namespace
}  // namespace game_test
