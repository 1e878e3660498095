#include <gtest/gtest.h>

#include "game/interact/GatheredInteractables.h"
#include "tests/game/interact/IslandFixture.h"

namespace game_test {
namespace {

// The axe thrown away while the cat waits for its next swing: that swing must cost nothing and
// do nothing, and the tree must say a tool is needed.
TEST(GatheringToolLost, AToolThrownAwayDuringTheWaitLandsNoHit) {
  Island island({"Axe:10", "", "", ""});
  game::GatheredInteractables& tree = island.AddTree("Tree", {2.0f, 0.0f, 0.0f});
  island.Step();
  const float start = island.Scene().Time();
  tree.Interaction();
  island.RunUntil(start + 0.5f);

  island.Inventory().DeleteCell(island.Inventory().items[0]);
  island.RunUntil(start + 2.0f);

  EXPECT_EQ(tree.Health(), 3);
  EXPECT_EQ(island.Energy().currentEnergy, 100);
  EXPECT_FALSE(tree.IsGathering());
  EXPECT_EQ(island.CountOf("Indicator"), 0u);
}

}  // namespace
}  // namespace game_test
