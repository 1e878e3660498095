/*
 * Compares the store's journal write by write, so that the energy, tools and items of one hit or
 * one chest opening must change together between a single "begin" and "end". SavedIsland prepares
 * the stored inventory, the test adds its interactable, Start runs the first frame, and only then
 * does the test interact. The stored text lists the counts first and the item names after them, in
 * slot order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/interact/Chest.h"
#include "game/interact/GatheredInteractables.h"
#include "game/interact/TakedInteractable.h"
#include "tests/game/interact/IslandFixture.h"

namespace game_test {
namespace {

using Journal = std::vector<std::string>;

// The island with its inventory saved under "inv" and holding `stored` at the launch; the journal
// starts after the first frame.
class SavedIsland {
 public:
  explicit SavedIsland(const std::string& stored) {
    // Both the flag and the stored text must be in place before Start, whose first frame runs the
    // first activations. An empty `stored` leaves the key unset.
    island.Inventory().isSaved = true;
    if (!stored.empty()) island.world.store.SetText("inv", stored);
  }
  void Start() {
    island.Step();
    island.world.store.journal.clear();
  }
  const Journal& Written() const { return island.world.store.journal; }

  Island island{Slots(4, "")};
};

// A hit spends 2 energy and one axe unit; the third one also gives the three wood.
TEST(OneStoreChange, EveryGatheringHitIsOneChangeAndTheLastOneHoldsTheItemsItEarned) {
  SavedIsland saved("10,Axe");
  game::GatheredInteractables& tree = saved.island.AddTree();
  saved.Start();

  tree.Interaction();
  saved.island.RunUntil(saved.island.Scene().Time() + 4.5f);

  // The third change sets "inv" twice: spending the axe gives 7, then the wood joins it as 7,3.
  EXPECT_EQ(saved.Written(),
            (Journal{"begin", "set energy=98", "set inv=9,Axe", "end",  //
                     "begin", "set energy=96", "set inv=8,Axe", "end",  //
                     "begin", "set energy=94", "set inv=7,Axe", "set inv=7,3,Axe,Wood", "end"}));
}

TEST(OneStoreChange, APickUpOfTwoEntriesLandsBothInOneChangeAfterItsTrial) {
  SavedIsland saved("");
  game::TakedInteractable& crate = saved.island.AddPickUp(
      {{&saved.island.world.items.axe, 4}, {&saved.island.world.items.stone, 2}}, "Crate");
  saved.Start();

  crate.Interaction();

  // The trial adds both entries and takes them out again, axe first. Removing the stone empties
  // the bag, so the key is deleted instead of set.
  const Journal trial = {"begin",           "set inv=4,Axe", "set inv=4,2,Axe,Stone",
                         "set inv=2,Stone", "delete inv",    "end"};
  Journal expected = trial;
  for (const char* write : {"begin", "set inv=4,Axe", "set inv=4,2,Axe,Stone", "end"})
    expected.push_back(write);
  EXPECT_EQ(saved.Written(), expected);
}

TEST(OneStoreChange, AChestOpeningIsOneChange) {
  SavedIsland saved("3,Wood");
  game::Chest& chest = saved.island.AddChest({{&saved.island.world.items.shell, 5}});
  saved.Start();

  chest.Interaction();

  EXPECT_EQ(saved.Written(), (Journal{"begin", "set inv=3,5,Wood,Shell", "end"}));
}

}  // namespace
}  // namespace game_test
