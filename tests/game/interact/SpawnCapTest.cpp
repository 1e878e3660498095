/*
 * Runs a group of shells under MaxCountInteractables and counts how many are ready or recharging
 * as the player uses them. Beach wires the shells into the cap before the first frame; the cap
 * trims them to its maximum in the second frame, which is why the tests step twice before they
 * look. After that it checks again every checkTick seconds and starts recharges to fill the gaps.
 * A recharge of 3 s outlasts the 2 s check, so tests can catch a shell on its way back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/interact/MaxCountInteractables.h"
#include "game/interact/TakedInteractable.h"
#include "tests/game/interact/IslandFixture.h"

namespace game_test {
namespace {

// A beach of five shells under a cap of two, checked every two seconds.
class Beach {
 public:
  // With `manual` true a used shell stays inactive until the cap recharges it; with false it
  // starts recharging by itself.
  explicit Beach(bool manual = true, int members = 5) {
    for (int i = 0; i < members; ++i) {
      auto& shell = island.AddPickUp({{&island.world.items.shell, 1}}, "Shell" + std::to_string(i));
      shell.isManualRecharge = manual;
      shell.recharge = 3.0f;
      shells.push_back(&shell);
      cap.interactables.emplace_back(&shell);
    }
    cap.maxCount = 2;
    cap.checkTick = 2.0f;
  }

  int Ready() const {
    return Count([](const game::Interactable& s) { return s.IsCanInteract(); });
  }
  int Recharging() const {
    return Count([](const game::Interactable& s) { return s.IsRecharging(); });
  }
  // Counts the shells that take up a place under the cap. Hidden shells are included, so a test
  // that hides some must subtract them.
  int Busy() const {
    return Count([](const game::Interactable& s) { return s.IsCanInteract() || s.IsRecharging(); });
  }
  // Skips hidden shells, which may still report that they can be used. Returns null when no
  // visible shell is ready.
  game::Interactable* FirstReady() const {
    for (game::Interactable* shell : shells)
      if (shell->IsCanInteract() && shell->IsActiveAndEnabled()) return shell;
    return nullptr;
  }

  Island island;
  // Must stay below `island`, because members are initialized in this order and this one creates
  // its object in the island's scene.
  game::MaxCountInteractables& cap = island.Scene().CreateObject("Cap").Add<game::MaxCountInteractables>();
  std::vector<game::TakedInteractable*> shells;

 private:
  template <class Test>
  int Count(Test test) const {
    int count = 0;
    for (const game::Interactable* shell : shells) count += test(*shell) ? 1 : 0;
    return count;
  }
};

TEST(SpawnCap, AfterTheStartExactlyTheCapOfMembersIsReadyAndTheRestInactive) {
  Beach beach;
  beach.island.Step();
  EXPECT_EQ(beach.Ready(), 5) << "the start waits a frame";
  beach.island.Step();

  EXPECT_EQ(beach.Ready(), 2);
  EXPECT_EQ(beach.Recharging(), 0);
  for (const game::Interactable* shell : beach.shells)
    EXPECT_EQ(shell->sr->sprite.id, shell->IsCanInteract() ? "fresh" : "spent");
}

TEST(SpawnCap, AFreshIslandHasEveryMemberReadyOnceAndTheCapTakesOverWhenFewAreLeft) {
  Beach beach;
  // Called before the first frame, this keeps the start from trimming the five shells to two.
  beach.cap.AllReadyOnce();
  beach.island.Step();
  beach.island.Step();
  EXPECT_EQ(beach.Ready(), 5);

  // Four uses leave one ready shell. That is below the cap of two, so the next check starts one
  // recharge, which is still running when the 2 s are over.
  for (int used = 0; used < 4; ++used) beach.FirstReady()->Interaction();
  beach.island.RunUntil(beach.island.Scene().Time() + beach.cap.checkTick);
  EXPECT_EQ(beach.Ready(), 1);
  EXPECT_EQ(beach.Recharging(), 1) << "one more starts as soon as fewer than the cap are busy";
}

TEST(SpawnCap, AFreshIslandCalledAfterTheStartMakesEveryMemberReadyAtOnce) {
  Beach beach;
  beach.island.Step();
  beach.island.Step();
  ASSERT_EQ(beach.Ready(), 2);
  beach.cap.AllReadyOnce();
  EXPECT_EQ(beach.Ready(), 5);
}

TEST(SpawnCap, AUsedMemberIsReplacedByOneRechargeWithinOneTick) {
  Beach beach;
  beach.island.Step();
  beach.island.Step();
  const float usedAt = beach.island.Scene().Time();
  beach.FirstReady()->Interaction();
  // The used shell does not recharge by itself, so only the other ready one is busy until the
  // cap's next check.
  ASSERT_EQ(beach.Busy(), 1);

  beach.island.RunUntil(usedAt + beach.cap.checkTick);
  EXPECT_EQ(beach.Ready(), 1);
  EXPECT_EQ(beach.Recharging(), 1);

  // The recharge starts at most 2 s after the use and takes 3 s, so it is over by 5 s, before the
  // 6 s waited here.
  beach.island.RunUntil(usedAt + 3.0f * beach.cap.checkTick);
  EXPECT_EQ(beach.Busy(), 2);
  EXPECT_LE(beach.Recharging(), 1);
}

TEST(SpawnCap, HiddenMembersAreNeitherCountedNorChosen) {
  Beach beach;
  // Leaves two visible shells, exactly the cap. If the hidden ones counted, three ready shells
  // would already exceed it and the used shell would never come back.
  for (int i = 0; i < 3; ++i) beach.shells[static_cast<std::size_t>(i)]->Object().Hide();
  beach.island.Step();
  beach.island.Step();
  beach.FirstReady()->Interaction();
  beach.island.RunUntil(beach.island.Scene().Time() + 20.0f);

  for (int i = 0; i < 3; ++i) {
    const game::Interactable& hidden = *beach.shells[static_cast<std::size_t>(i)];
    EXPECT_TRUE(hidden.IsCanInteract()) << "untouched while hidden";
    EXPECT_FALSE(hidden.IsRecharging());
  }
  // The three hidden shells still report ready, so they are taken off to leave the visible ones.
  EXPECT_EQ(beach.Busy() - 3, 2);
}

// However the player picks, never more than the cap is on offer or on its way, with members that
// recharge only through the cap or on their own.
class SpawnCapLongRun : public ::testing::TestWithParam<bool> {};

TEST_P(SpawnCapLongRun, NeverHasMoreThanTheCapReadyOrRechargingAndRefillsToIt) {
  Beach beach(GetParam());
  beach.island.Step();
  beach.island.Step();
  int picked = 0;
  for (int frame = 0; frame < 800; ++frame) {
    // One try every 7 frames, or 1.75 s, is shorter than both the check and the recharge, so picks
    // fall at changing points of the cycle.
    if (frame % 7 == 0)
      if (game::Interactable* shell = beach.FirstReady()) {
        shell->Interaction();
        // Empties the bag again, as a full one would refuse later pick-ups and stall the run.
        beach.island.Inventory().ItemTake(&beach.island.world.items.shell, 1);
        ++picked;
      }
    beach.island.Step();
    ASSERT_LE(beach.Busy(), beach.cap.maxCount) << "at " << beach.island.Scene().Time();
  }
  // Guards against a run in which hardly any shell was used and the limit above was never put
  // under strain.
  EXPECT_GT(picked, 20);
  beach.island.RunUntil(beach.island.Scene().Time() + 5.0f * beach.cap.checkTick);
  EXPECT_EQ(beach.Busy(), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnCapLongRun, ::testing::Values(true, false), [](const auto& info) {
  return std::string(info.param ? "Manual" : "SelfRecharging");
});

}  // namespace
}  // namespace game_test
