/*
 * Checks single crafts without the bench's clock: RecipeCrafter takes the ingredients and adds the
 * products either completely or not at all. The tests lay items, set a recipe directly on the
 * crafter and call CraftRecipe, then compare the slots, the signals or the store's journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/craft/BenchFixture.h"

namespace game_test {
namespace {

struct CraftCase {
  const char* name;
  Slots input;
  Slots output;
  // What CraftRecipe returns, and also whether onCraft is raised.
  bool crafts;
  bool fullSignal;
  Slots inputAfter;
  Slots outputAfter;
};

// One stone from two wood, and two shells with one stone from one wood.
TEST(RecipeCrafter, CraftsOnlyWhenEveryIngredientIsThereAndEveryProductFits) {
  // The second row has a full output too, so the missing full signal shows that the ingredients
  // are checked first. In the third, Stone:20 is a full stack and Berry holds the other slot. The
  // last has no free slot either, yet Stone:5 has room for one more.
  const std::vector<CraftCase> cases = {
      {"everything there", {"Wood:3", ""}, {"", ""}, true, false, {"Wood:1", ""}, {"Stone:1", ""}},
      {"an ingredient short: the outputs are not even tried",
       {"Wood:1", ""},
       {"Shell:10", "Berry:1"},
       false,
       false,
       {"Wood:1", ""},
       {"Shell:10", "Berry:1"}},
      {"the product does not fit",
       {"Wood:4", ""},
       {"Stone:20", "Berry:1"},
       false,
       true,
       {"Wood:4", ""},
       {"Stone:20", "Berry:1"}},
      {"the product joins its stack",
       {"Wood:2", ""},
       {"Stone:5", "Berry:1"},
       true,
       false,
       {"", ""},
       {"Stone:6", "Berry:1"}},
  };
  for (const CraftCase& c : cases) {
    SCOPED_TRACE(c.name);
    BenchWorld bench;
    bench.world.Lay(bench.Input(), c.input);
    bench.world.Lay(bench.Output(), c.output);
    bench.Crafter().SetRecipe(&bench.blocks);
    int crafted = 0;
    bench.Crafter().onCraft.Add([&crafted] { ++crafted; });
    Heard<> full(bench.Output().OnInventoryFull);

    EXPECT_EQ(bench.Crafter().CraftRecipe(), c.crafts);
    EXPECT_EQ(crafted, c.crafts ? 1 : 0);
    EXPECT_EQ(full.Count() > 0, c.fullSignal);
    EXPECT_EQ(Contents(bench.Input()), c.inputAfter);
    EXPECT_EQ(Contents(bench.Output()), c.outputAfter);
  }
}

TEST(RecipeCrafter, TwoProductsThatFitOnlyOneAtATimeTakeNoIngredientAndLoseNoProduct) {
  BenchWorld bench(3, 1);
  game::Recipe both = MakeRecipe({{&bench.world.items.wood, 1}},
                                 {{&bench.world.items.stone, 1}, {&bench.world.items.shell, 1}}, 1.0f);
  bench.world.Lay(bench.Input(), {"Wood:5", "", ""});
  bench.world.Lay(bench.Output(), {""});
  bench.Crafter().SetRecipe(&both);

  // Either product alone would fit the single slot, so the two have to be tried together, before
  // any wood is taken.
  EXPECT_FALSE(bench.Crafter().CanCraftRecipe());
  EXPECT_FALSE(bench.Crafter().CraftRecipe());
  EXPECT_EQ(Contents(bench.Input()), (Slots{"Wood:5", "", ""}));
  EXPECT_EQ(Contents(bench.Output()), (Slots{""}));
}

TEST(RecipeCrafter, ACraftIsOneChangeOfTheStore) {
  BenchWorld bench;
  bench.world.Lay(bench.Input(), {"Wood:3", "", ""});
  bench.Crafter().SetRecipe(&bench.blocks);
  bench.world.store.journal.clear();

  bench.Crafter().CraftRecipe();

  // The 3 - 2 = 1 wood and the one stone are written between one begin and one end, ingredients
  // first. The clear above removed what laying the items wrote.
  EXPECT_EQ(bench.world.store.journal,
            (std::vector<std::string>{"begin", "set benchIn=1,Wood", "set benchOut=1,Stone", "end"}));
}

TEST(RecipeCrafter, WithoutContainersItCraftsInTheInventory) {
  GameWorld world;
  TestInventory& inventory = world.AddInventory(3, 3, false);
  // This crafter is given no containers, so it takes the wood from the inventory and puts the
  // stone there.
  game::RecipeCrafter& crafter = world.Scene().CreateObject("Crafter").Add<game::RecipeCrafter>();
  world.Frame();
  world.Lay(inventory, {"Wood:2", "", ""});
  game::Recipe recipe = MakeRecipe({{&world.items.wood, 2}}, {{&world.items.stone, 1}}, 1.0f);
  crafter.SetRecipe(&recipe);

  EXPECT_TRUE(crafter.CraftRecipe());
  EXPECT_EQ(Total(inventory, world.items.stone), 1);
  EXPECT_EQ(Total(inventory, world.items.wood), 0);
}

TEST(RecipeCrafter, WithoutARecipeNothingHappens) {
  BenchWorld bench;
  bench.world.Lay(bench.Input(), {"Wood:3", "", ""});
  EXPECT_FALSE(bench.Crafter().CraftRecipe());
  EXPECT_EQ(Contents(bench.Input()), (Slots{"Wood:3", "", ""}));
}

}  // namespace
}  // namespace game_test
