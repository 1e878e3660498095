#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/PressRouting.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "game/interact/Building.h"
#include "game/interact/Interactable.h"
#include "tests/game/interact/IslandFixture.h"

namespace game_test {
namespace {

// "ready", "recharging" or "inactive", and the sprite shown.
std::string StateOf(const game::Interactable& object) {
  // Ready wins over recharging, since both can hold at once: Activate during a recharge leaves it
  // running, and such an object reads as ready.
  const std::string state =
      object.IsCanInteract() ? "ready" : (object.IsRecharging() ? "recharging" : "inactive");
  return state + " " + object.sr->sprite.id;
}

class InteractableStates : public ::testing::Test {
 protected:
  // stone is added by its member initialiser before this body runs, so its recharge and sound are
  // in place for the first step.
  InteractableStates() {
    stone.recharge = 2.0f;
    stone.interactSound.id = "tap";
    stone.onInteractEvent.Add([this] { ++used; });
    island.Step();
  }

  Island island;
  game::Interactable& stone = island.Add<game::Interactable>("Stone");
  int used = 0;
};

TEST_F(InteractableStates, TheEffectRestsTheObjectUntilItsRechargeHasRunOut) {
  ASSERT_EQ(StateOf(stone), "ready fresh");
  const float usedAt = island.Scene().Time();

  stone.Interaction();
  EXPECT_EQ(StateOf(stone), "recharging spent");
  EXPECT_EQ(used, 1);
  EXPECT_EQ(island.Plays("tap"), 1);

  // The last step before the two seconds are up; the next one completes them.
  island.RunUntil(usedAt + 1.75f);
  EXPECT_EQ(StateOf(stone), "recharging spent");
  island.Step();
  EXPECT_EQ(StateOf(stone), "ready fresh");
}

TEST_F(InteractableStates, AnObjectThatIsNotReadyIgnoresFurtherUse) {
  stone.Interaction();
  stone.Interaction();
  island.Step();
  stone.Interaction();

  EXPECT_EQ(used, 1);
  EXPECT_EQ(island.Plays("tap"), 1);
}

TEST_F(InteractableStates, AManualObjectStaysInactiveUntilItsRechargeIsStartedFromOutside) {
  stone.isManualRecharge = true;
  stone.Interaction();
  // Five times the recharge time: in manual mode nothing starts the recharge by itself.
  island.RunUntil(island.Scene().Time() + 10.0f);
  EXPECT_EQ(StateOf(stone), "inactive spent");

  stone.StartRecharge();
  EXPECT_EQ(StateOf(stone), "recharging spent");
  island.RunUntil(island.Scene().Time() + 2.0f);
  EXPECT_EQ(StateOf(stone), "ready fresh");
}

TEST_F(InteractableStates, AManualObjectActivatedFromOutsideIsReadyAtOnce) {
  stone.isManualRecharge = true;
  stone.Interaction();
  stone.Activate();
  EXPECT_EQ(StateOf(stone), "ready fresh");
}

TEST_F(InteractableStates, StoppingTheRechargeLeavesTheObjectInactiveForGood) {
  stone.Interaction();
  island.Step();
  stone.StopRecharge();
  EXPECT_EQ(StateOf(stone), "inactive spent");

  island.RunUntil(island.Scene().Time() + 10.0f);
  EXPECT_EQ(StateOf(stone), "inactive spent");
}

TEST_F(InteractableStates, StartingTheRechargeAgainStartsItOver) {
  stone.Interaction();
  // Restarted after 1 second, the recharge ends 2 seconds from there. The old one would have ended
  // at restarted + 1, so resting at + 1.75 shows it was replaced.
  const float restarted = island.Scene().Time() + 1.0f;
  island.RunUntil(restarted);
  stone.StartRecharge();

  island.RunUntil(restarted + 1.75f);
  EXPECT_EQ(StateOf(stone), "recharging spent");
  island.Step();
  EXPECT_EQ(StateOf(stone), "ready fresh");
}

TEST_F(InteractableStates, SwitchingTheLookLeavesARunningRechargeAlone) {
  stone.Interaction();
  stone.Activate();
  EXPECT_TRUE(stone.IsRecharging());
  stone.Disactivate();
  EXPECT_TRUE(stone.IsRecharging());

  island.RunUntil(island.Scene().Time() + 2.0f);
  EXPECT_EQ(StateOf(stone), "ready fresh");
}

TEST_F(InteractableStates, UnsetLooksKeepThePictureTheSceneGaveIt) {
  stone.activeSprite = {};
  stone.inactiveSprite = {};
  stone.sr->sprite.id = "authored";

  stone.Interaction();
  EXPECT_EQ(StateOf(stone), "recharging authored");
  island.RunUntil(island.Scene().Time() + 2.0f);
  EXPECT_EQ(StateOf(stone), "ready authored");
}

TEST_F(InteractableStates, WithoutAnInteractionPointTheCatIsSentToTheObjectItself) {
  stone.interactionPoint = nullptr;
  // The object stands at (1, 2); its Point child lies half a unit lower, at 1.5.
  const engine::Vec3 at = stone.InteractPosition();
  EXPECT_FLOAT_EQ(at.x, 1.0f);
  EXPECT_FLOAT_EQ(at.y, 2.0f);
  stone.interactionPoint = stone.Object().Find("Point");
  EXPECT_FLOAT_EQ(stone.InteractPosition().y, 1.5f);
}

TEST(InteractableBounce, EveryPressBouncesTheObjectReadyOrNot) {
  Island island;
  engine::PressRouting::Install(island.Scene());
  auto& camera = island.Scene().CreateObject("Camera").Add<engine::Camera>();
  auto& stone = island.Add<game::Interactable>("Stone");
  island.Step();
  const engine::Vec2 screen = camera.WorldToScreen(stone.Object().WorldPosition());
  auto press = [&] {
    island.Scene().GetPlatform().input.Push({0, engine::PointerPhase::Down, screen.x, screen.y});
    island.Step();
    island.Scene().GetPlatform().input.Push({0, engine::PointerPhase::Up, screen.x, screen.y});
    island.Step();
  };

  press();
  stone.Interaction();
  press();

  EXPECT_EQ(stone.animator->PlayCount("Bounce"), 2);
}

TEST(InteractableBuilding, RunsItsOwnListBeforeTheBaseEffectAndThenRests) {
  Island island;
  auto& house = island.Add<game::Building>("House");
  std::vector<std::string> calls;
  house.onInteract.Add([&] { calls.push_back("open window"); });
  house.onInteractEvent.Add([&] { calls.push_back("step passed"); });
  island.Step();

  house.Interaction();
  // The house is resting by now, so this second call must run neither list.
  house.Interaction();

  EXPECT_EQ(calls, (std::vector<std::string>{"open window", "step passed"}));
  EXPECT_EQ(StateOf(house), "recharging spent");
}

}  // namespace
}  // namespace game_test
