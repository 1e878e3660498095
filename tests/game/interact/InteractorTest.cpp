#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/interact/Interactor.h"
#include "tests/game/character/CatFixture.h"

namespace game_test {
namespace {

using engine::Vec3;

struct NearCase {
  const char* name;
  float dx;
  float dy;
  bool runsAtOnce;
};

void PrintTo(const NearCase& c, std::ostream* out) { *out << c.name; }

class InteractorNearby : public ::testing::TestWithParam<NearCase> {};

TEST_P(InteractorNearby, UsesATargetAtOnceOnlyWhenStandingCloserThanATenthOnBothAxes) {
  const NearCase& c = GetParam();
  Island island;
  // Used from the origin, so that a tenth off is exactly 0.1 in single precision.
  auto& stone = island.Add<game::Interactable>("Stone", {-1.0f, -1.5f, 0.0f});
  engine::SceneObject& cat = island.Scene().CreateObject("Cat");
  auto& interactor = cat.Add<game::Interactor>();
  island.Step();
  ASSERT_EQ(stone.InteractPosition(), Vec3{});
  cat.SetWorldPosition({c.dx, c.dy, 0.0f});

  interactor.InteractWith(&stone);

  EXPECT_EQ(stone.IsCanInteract(), !c.runsAtOnce);
  EXPECT_EQ(interactor.interactable, &stone) << "the target is recorded either way";
}

INSTANTIATE_TEST_SUITE_P(Cases, InteractorNearby,
                         ::testing::Values(NearCase{"OnThePoint", 0.0f, 0.0f, true},
                                           NearCase{"NineHundredthsOffOnBothAxes", 0.09f, 0.09f, true},
                                           NearCase{"NineHundredthsOffTheOtherWay", -0.09f, -0.09f, true},
                                           NearCase{"ATenthOffAlongX", 0.1f, 0.0f, false},
                                           NearCase{"ATenthOffAlongY", 0.0f, -0.1f, false},
                                           NearCase{"FarAway", 3.0f, 2.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InteractorNearby, ATargetThatIsNotReadyIsRecordedButNotUsed) {
  Island island;
  auto& stone = island.Add<game::Interactable>("Stone");
  int used = 0;
  stone.onInteractEvent.Add([&] { ++used; });
  engine::SceneObject& cat = island.Scene().CreateObject("Cat");
  auto& interactor = cat.Add<game::Interactor>();
  island.Step();
  cat.SetWorldPosition(stone.InteractPosition());
  stone.Disactivate();

  interactor.InteractWith(&stone);
  EXPECT_EQ(used, 0);
  EXPECT_EQ(interactor.interactable, &stone);

  interactor.InteractWith(nullptr);
  EXPECT_FALSE(interactor.interactable);
}

// The cat's island with a berry bush to walk to, after the first frame.
class InteractorArrival : public ::testing::Test {
 protected:
  InteractorArrival() {
    bush.recharge = 1.0f;
    island.Step();
  }

  int Berries() { return island.Held(island.world.items.berry); }

  CatIsland island;
  game::TakedInteractable& bush = island.AddPickUp({{&island.world.items.berry, 2}});
};

TEST_F(InteractorArrival, ATappedObjectIsUsedWhenTheCatStopsAtItAndNotBefore) {
  island.Tap(bush.Object().WorldPosition());
  island.Step();
  ASSERT_FALSE(game::AIMover::IsStoped);
  EXPECT_EQ(Berries(), 0);

  ASSERT_TRUE(island.WalkUntilStopped());
  EXPECT_EQ(Berries(), 2);
  EXPECT_EQ(island.Interactor().interactable, &bush) << "the target stays after its effect";
}

TEST_F(InteractorArrival, ATapOnTheGroundAfterATapOnAnObjectClearsTheTargetSoArrivingDoesNothing) {
  island.Tap(bush.Object().WorldPosition());
  island.Tap(bush.InteractPosition() + Vec3{0.0f, -0.3f, 0.0f});
  ASSERT_TRUE(island.WalkUntilStopped());

  EXPECT_EQ(Berries(), 0);
  EXPECT_TRUE(bush.IsCanInteract());
}

TEST_F(InteractorArrival, AnObjectStillRestingIsNotUsedOnArrival) {
  bush.recharge = 30.0f;
  bush.Interaction();
  island.Tap(bush.Object().WorldPosition());
  ASSERT_TRUE(island.WalkUntilStopped());

  EXPECT_EQ(Berries(), 2);
  EXPECT_FALSE(bush.IsCanInteract());
}

TEST_F(InteractorArrival, ARechargeEndingWhileTheCatStandsThereWaitsForTheNextStop) {
  island.Tap(bush.Object().WorldPosition());
  ASSERT_TRUE(island.WalkUntilStopped());
  ASSERT_EQ(Berries(), 2);

  island.RunUntil(island.Scene().Time() + 3.0f);
  ASSERT_TRUE(bush.IsCanInteract());
  EXPECT_EQ(Berries(), 2);

  island.Mover().SetDestination(bush.InteractPosition() + Vec3{-1.0f, 0.0f, 0.0f});
  ASSERT_TRUE(island.WalkUntilStopped());
  EXPECT_EQ(Berries(), 4) << "the stop uses the target that is still recorded";
}

}  // namespace
}  // namespace game_test
