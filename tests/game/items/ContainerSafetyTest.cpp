#include <gtest/gtest.h>

#include "game/widgets/PutOnSlot.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

// Each case once lost items or reached freed memory; the sanitizer build guards the last one.

TEST(ContainerSafety, AStackDroppedOnAViewWithNoSlotStaysWhereItWas) {
  GameWorld world;
  TestContainer& chest = world.AddContainerHolding({"Shell:7", ""});
  game::InventoryItemUI& source = world.AddViewOf(chest, 0);
  game::InventoryItemUI& unassigned = world.AddViewOf(chest, 1);
  unassigned.Slot = 999;

  game::PutOnSlot(unassigned, source);

  EXPECT_EQ(Contents(chest), (Slots{"Shell:7", ""}));
}

TEST(ContainerSafety, AnEntryOfNoUnitsLeavesNoEmptyStackBehindATrial) {
  GameWorld world;
  TestContainer& chest = world.AddContainerHolding({"", ""});

  EXPECT_TRUE(chest.IsCanItemsAdd({game::InventoryItem(&world.items.wood, 0)}));

  EXPECT_EQ(Contents(chest), (Slots{"", ""}));
}

TEST(ContainerSafety, TakingFromSeveralUsedUpStacksOfOneItemTouchesNoFreedStack) {
  GameWorld world;
  // The take passes two stacks of zero, which are cleared, and draws all 3 units from the last: 5
  // - 3 = 2.
  TestContainer& chest = world.AddContainerHolding({"Wood:0", "Wood:0", "Wood:5"});

  chest.ItemTake(&world.items.wood, 3);

  EXPECT_EQ(Contents(chest), (Slots{"", "", "Wood:2"}));
}

}  // namespace
}  // namespace game_test
