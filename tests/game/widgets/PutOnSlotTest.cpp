#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/widgets/PutOnSlot.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using game::InventoryItemUI;
using game::ItemContainer;

InventoryItemUI& ViewAt(const game::Inventory& inventory, int slot) {
  return *inventory.GetUIItems()[static_cast<std::size_t>(slot)];
}

bool Wrote(const RecordingPrefsStore& store, const std::string& entry) {
  return std::find(store.journal.begin(), store.journal.end(), entry) != store.journal.end();
}

struct PutCase {
  const char* name;
  Slots layout;
  int target;
  int dragged;
  Slots after;
};

// Shells stack to 10.
const PutCase kPutCases[] = {
    {"OntoTheSameItemUpToTheMaximum", {"Shell:5", "Shell:7", ""}, 0, 1, {"Shell:10", "Shell:2", ""}},
    {"OntoTheSameItemWithRoomForAll", {"Shell:5", "Shell:4", ""}, 0, 1, {"Shell:9", "", ""}},
    {"OntoAnEmptySlot", {"Shell:7", "", ""}, 2, 0, {"", "", "Shell:7"}},
    {"OntoADifferentItem", {"Shell:5", "Wood:7", ""}, 0, 1, {"Shell:5", "Wood:7", ""}},
    {"OntoAFullStack", {"Shell:10", "Shell:3", ""}, 0, 1, {"Shell:10", "Shell:3", ""}},
    {"AnEmptySlotOntoAStack", {"", "Shell:3", ""}, 1, 0, {"", "Shell:3", ""}},
};

void PrintTo(const PutCase& put, std::ostream* out) { *out << put.name; }

class PutOnSlotInOneInventory : public ::testing::TestWithParam<PutCase> {};

TEST_P(PutOnSlotInOneInventory, MergesOrMovesTheDraggedStackButNeverSwaps) {
  GameWorld world;
  TestInventory& inventory = world.AddInventory(3, 3, false);
  world.Lay(inventory, GetParam().layout);
  world.Frame();

  game::PutOnSlot(ViewAt(inventory, GetParam().target), ViewAt(inventory, GetParam().dragged));

  EXPECT_EQ(Contents(inventory), GetParam().after);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(ViewAt(inventory, k).ContainedItem(), inventory.items[k]) << "view " << k;
}

INSTANTIATE_TEST_SUITE_P(Cases, PutOnSlotInOneInventory, ::testing::ValuesIn(kPutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The inventory next to a saved chest whose views the test builds, as the chest's screen does.
class PutOnSlotBetweenContainers : public ::testing::Test {
 protected:
  void SetUp() override {
    world.store.SetText("inv", "5,Shell");
    world.store.SetText("chest", "7,4,Shell,Wood");
    world.Frame();
    world.store.journal.clear();
  }

  void Restart() {
    world.Restart();
    inventory = &world.AddInventory(3, 3);
    chest = &world.AddContainer(2);
    world.Frame();
  }

  GameWorld world;
  TestInventory* inventory = &world.AddInventory(3, 3);
  TestContainer* chest = &world.AddContainer(2);
};

TEST_F(PutOnSlotBetweenContainers, StacksMoveEitherWayAndBothContainersAreSaved) {
  game::PutOnSlot(ViewAt(*inventory, 0), world.AddViewOf(*chest, 0));
  EXPECT_EQ(Contents(*inventory), (Slots{"Shell:10", "", ""}));
  EXPECT_EQ(Contents(*chest), (Slots{"Shell:2", "Wood:4"}));

  game::PutOnSlot(ViewAt(*inventory, 2), world.AddViewOf(*chest, 1));
  EXPECT_EQ(Contents(*inventory), (Slots{"Shell:10", "", "Wood:4"}));
  EXPECT_EQ(Contents(*chest), (Slots{"Shell:2", ""}));

  game::PutOnSlot(world.AddViewOf(*chest, 1), ViewAt(*inventory, 0));
  EXPECT_EQ(Contents(*inventory), (Slots{"", "", "Wood:4"}));
  EXPECT_EQ(Contents(*chest), (Slots{"Shell:2", "Shell:10"}));

  EXPECT_EQ(world.store.GetText("inv"), "4,Wood");
  EXPECT_EQ(world.store.GetText("chest"), "2,10,Shell,Shell");
  Restart();
  EXPECT_EQ(Contents(*inventory), (Slots{"Wood:4", "", ""}));
  EXPECT_EQ(Contents(*chest), (Slots{"Shell:2", "Shell:10"}));
}

TEST_F(PutOnSlotBetweenContainers, ADifferentItemMovesNothingButBothContainersUpdate) {
  const int inventoryUpdates = inventory->displayUpdates;
  const int chestUpdates = chest->displayUpdates;

  game::PutOnSlot(ViewAt(*inventory, 0), world.AddViewOf(*chest, 1));

  EXPECT_EQ(Contents(*inventory), (Slots{"Shell:5", "", ""}));
  EXPECT_EQ(Contents(*chest), (Slots{"Shell:7", "Wood:4"}));
  EXPECT_EQ(inventory->displayUpdates - inventoryUpdates, 1);
  EXPECT_EQ(chest->displayUpdates - chestUpdates, 1);
  EXPECT_TRUE(Wrote(world.store, "set inv=5,Shell"));
  EXPECT_TRUE(Wrote(world.store, "set chest=7,4,Shell,Wood"));
}

TEST_F(PutOnSlotBetweenContainers, AViewDroppedOnItselfUpdatesNothing) {
  const int inventoryUpdates = inventory->displayUpdates;
  InventoryItemUI& view = ViewAt(*inventory, 0);

  game::PutOnSlot(view, view);

  EXPECT_EQ(Contents(*inventory), (Slots{"Shell:5", "", ""}));
  EXPECT_EQ(inventory->displayUpdates, inventoryUpdates);
  EXPECT_TRUE(world.store.journal.empty());
}

}  // namespace
}  // namespace game_test
