#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/craft/BenchFixture.h"

namespace game_test {
namespace {

// The bench holds wood enough for `crafts` blocks and starts on them.
void StartBlocks(BenchWorld& bench, int crafts) {
  // A block takes two wood, so three crafts lay Wood:6 in the first of three slots. The wood goes
  // in before the recipe because choosing a recipe that can run starts the first item at once.
  bench.world.Lay(bench.Input(), {"Wood:" + std::to_string(2 * crafts), "", ""});
  bench.Bench().SetRecipe(&bench.blocks);
}

TEST(Bench, AnItemIsMadeWhenItsRecipeTimeHasPassed) {
  BenchWorld bench;
  StartBlocks(bench, 3);
  const float start = bench.Now();
  EXPECT_TRUE(bench.Bench().isCrafting);
  EXPECT_FLOAT_EQ(bench.Bench().timeToCraft, 10.0f);
  EXPECT_FLOAT_EQ(bench.Bench().endTime, start + 10.0f);

  // Eighths of a second are exact in a float, so 9.875 falls just short of the ten seconds and the
  // next 0.125 lands on them.
  bench.Advance(9.875f);
  EXPECT_EQ(bench.OutputOf(bench.world.items.stone), 0);
  bench.Advance(0.125f);
  EXPECT_EQ(bench.OutputOf(bench.world.items.stone), 1);
  // Six wood less two leaves four while the second item is already running: ingredients leave the
  // bench when an item is finished, not when it is begun.
  EXPECT_EQ(bench.InputOf(bench.world.items.wood), 4);
  EXPECT_TRUE(bench.Bench().isCrafting);
}

TEST(Bench, ItStopsWhenAnIngredientRunsOut) {
  BenchWorld bench;
  bench.world.Lay(bench.Input(), {"Wood:5", "", ""});
  bench.Bench().SetRecipe(&bench.blocks);
  bench.Advance(40.0f);
  EXPECT_EQ(bench.OutputOf(bench.world.items.stone), 2);
  EXPECT_EQ(bench.InputOf(bench.world.items.wood), 1);
  EXPECT_FALSE(bench.Bench().isCrafting);
}

TEST(Bench, ABoostHalvesTheWaitThatBeginsDuringItAndNoLaterChangeLengthensIt) {
  BenchWorld bench;
  game::Bench::ProductionSpeed = 2.0f;
  StartBlocks(bench, 3);
  // The wait is fixed when the item begins: 10 / 2 = 5 seconds. It falls due after 1 + 4 seconds
  // although the speed drops in between, and the next item then gets the full ten.
  EXPECT_FLOAT_EQ(bench.Bench().timeToCraft, 5.0f);
  bench.Advance(1.0f);
  game::Bench::ProductionSpeed = 1.0f;
  bench.Advance(4.0f);
  EXPECT_EQ(bench.OutputOf(bench.world.items.stone), 1);
  EXPECT_FLOAT_EQ(bench.Bench().timeToCraft, 10.0f);
}

TEST(Bench, AFullOutputStopsItAndTakingTheProductsOutStartsAFullLengthItem) {
  BenchWorld bench;
  bench.world.Lay(bench.Input(), {"Wood:20", "", ""});
  bench.Bench().SetRecipe(&bench.shells);
  // Two shells every ten seconds make ten after fifty, so the bench is idle for the last ten
  // seconds. That idle time must not count towards the item that starts when the shells are taken
  // out.
  bench.Advance(60.0f);
  EXPECT_EQ(bench.OutputOf(bench.world.items.shell), 10);
  EXPECT_FALSE(bench.Bench().isCrafting);
  EXPECT_TRUE(bench.Bench().IsOutputItemsMax());

  bench.Bench().TakeItems(&bench.world.items.shell);
  EXPECT_EQ(Total(bench.Inventory(), bench.world.items.shell), 10);
  EXPECT_TRUE(bench.Bench().isCrafting);
  EXPECT_FLOAT_EQ(bench.Bench().SecondsLeft(), 10.0f);
}

TEST(Bench, AToolRecipeStopsAfterOneTool) {
  BenchWorld bench;
  bench.world.Lay(bench.Input(), {"Wood:9", "", ""});
  bench.Bench().SetRecipe(&bench.axe);
  bench.Advance(30.0f);
  // The one axe counts as ten in the output. Six of the nine wood are left, so it is not a lack of
  // wood that stops the bench.
  EXPECT_EQ(bench.OutputOf(bench.world.items.axe), 10);
  EXPECT_EQ(bench.InputOf(bench.world.items.wood), 6);
  EXPECT_FALSE(bench.Bench().isCrafting);
}

TEST(Bench, AnInterruptedItemKeepsItsProgressAndFinishesWhenResumed) {
  BenchWorld bench;
  StartBlocks(bench, 1);
  bench.Advance(4.0f);
  bench.Bench().TakeInputItems(&bench.world.items.wood);
  EXPECT_FALSE(bench.Bench().isCrafting);
  EXPECT_FLOAT_EQ(bench.Bench().addedTime, 4.0f);
  EXPECT_FLOAT_EQ(bench.Bench().Progress(), 0.4f);
  // An idle bench has no due time to count down to, so it reports zero seconds although Progress
  // still shows the 4 / 10 already done.
  EXPECT_FLOAT_EQ(bench.Bench().SecondsLeft(), 0.0f);

  bench.Bench().AddItems(&bench.world.items.wood);
  EXPECT_FLOAT_EQ(bench.Bench().endTime, bench.Now() + 6.0f);
  EXPECT_FLOAT_EQ(bench.Bench().Progress(), 0.4f);
  bench.Advance(5.875f);
  EXPECT_EQ(bench.OutputOf(bench.world.items.stone), 0);
  bench.Advance(0.125f);
  EXPECT_EQ(bench.OutputOf(bench.world.items.stone), 1);
}

// Two seconds at double speed are four seconds of the recipe's ten, so six are left at normal
// speed; the bar and the countdown agree with when the item is really due.
TEST(Bench, ProgressMadeDuringABoostCountsDoubleAfterAnInterruption) {
  BenchWorld bench;
  game::Bench::ProductionSpeed = 2.0f;
  StartBlocks(bench, 1);
  bench.Advance(2.0f);
  bench.Bench().TakeInputItems(&bench.world.items.wood);
  EXPECT_FLOAT_EQ(bench.Bench().addedTime, 4.0f);

  game::Bench::ProductionSpeed = 1.0f;
  bench.Bench().AddItems(&bench.world.items.wood);
  EXPECT_FLOAT_EQ(bench.Bench().SecondsLeft(), 6.0f);
  EXPECT_FLOAT_EQ(bench.Bench().Progress(), 0.4f);
  bench.Advance(3.0f);
  EXPECT_FLOAT_EQ(bench.Bench().Progress(), 0.7f);
  bench.Advance(3.0f);
  EXPECT_EQ(bench.OutputOf(bench.world.items.stone), 1);
}

TEST(Bench, AnotherRecipeStartsFromZeroAndTheSameRecipeAgainChangesNothing) {
  BenchWorld bench;
  bench.world.Lay(bench.Input(), {"Wood:9", "", ""});
  bench.Bench().SetRecipe(&bench.blocks);
  const float due = bench.Bench().endTime;
  bench.Advance(4.0f);

  bench.Bench().SetRecipe(&bench.blocks);
  EXPECT_FLOAT_EQ(bench.Bench().endTime, due);
  bench.Advance(6.0f);
  EXPECT_EQ(bench.OutputOf(bench.world.items.stone), 1);

  bench.Advance(4.0f);
  bench.Bench().SetRecipe(&bench.shells);
  EXPECT_FLOAT_EQ(bench.Bench().addedTime, 0.0f);
  EXPECT_FLOAT_EQ(bench.Bench().SecondsLeft(), 10.0f);
  bench.Advance(9.875f);
  EXPECT_EQ(bench.OutputOf(bench.world.items.shell), 0);
  bench.Advance(0.125f);
  EXPECT_EQ(bench.OutputOf(bench.world.items.shell), 2);
  EXPECT_EQ(bench.OutputOf(bench.world.items.stone), 1);
}

TEST(Bench, AChosenRecipeThatCannotRunLeavesTheBenchIdle) {
  BenchWorld bench;
  StartBlocks(bench, 2);
  bench.Advance(3.0f);
  game::Recipe fromStone = MakeRecipe({{&bench.world.items.stone, 1}}, {{&bench.world.items.shell, 1}}, 1.0f);
  // The input holds no stone, so the new recipe cannot start, and the three seconds spent on the
  // block must not let the old one finish either.
  bench.Bench().SetRecipe(&fromStone);
  EXPECT_FALSE(bench.Bench().isCrafting);
  bench.Advance(20.0f);
  EXPECT_EQ(bench.OutputOf(bench.world.items.stone), 0);
  EXPECT_EQ(bench.OutputOf(bench.world.items.shell), 0);
}

TEST(Bench, InstaCraftMakesEverythingAtOnceAndRaisesOneChange) {
  BenchWorld bench;
  StartBlocks(bench, 3);
  bench.Advance(4.0f);
  // Listening begins only after the recipe is chosen, so the one change counted is InstaCraft's
  // own, although it makes three items.
  Heard<> changes(bench.Bench().onItemsChange);

  bench.Bench().InstaCraft();

  EXPECT_EQ(bench.OutputOf(bench.world.items.stone), 3);
  EXPECT_EQ(bench.InputOf(bench.world.items.wood), 0);
  EXPECT_FALSE(bench.Bench().isCrafting);
  EXPECT_EQ(changes.Count(), 1u);
}

TEST(Bench, InstaCraftOfARecipeThatMovesNothingCraftsOnceAndReturns) {
  BenchWorld bench;
  // A recipe that uses up nothing and fills nothing could be crafted for ever; InstaCraft has to
  // give up after one round or this test would not return.
  bench.Bench().SetRecipe(&bench.nothing);
  int crafted = 0;
  bench.Crafter().onCraft.Add([&crafted] { ++crafted; });
  bench.Bench().InstaCraft();
  EXPECT_EQ(crafted, 1);
}

TEST(Bench, InstaCraftStopsAtOnceWhenASecondProductHasNoRoom) {
  // With a single output slot the stone would fit but the shell would not, so the recipe is
  // refused as a whole and all five wood stay in place.
  BenchWorld bench(3, 1);
  game::Recipe both = MakeRecipe({{&bench.world.items.wood, 1}},
                                 {{&bench.world.items.stone, 1}, {&bench.world.items.shell, 1}}, 1.0f);
  bench.world.Lay(bench.Input(), {"Wood:5", "", ""});
  bench.Bench().SetRecipe(&both);
  bench.Bench().InstaCraft();
  EXPECT_EQ(bench.InputOf(bench.world.items.wood), 5);
  EXPECT_EQ(Contents(bench.Output()), (Slots{""}));
}

TEST(Bench, AddItemsTopsUpTheBenchStackOnlyWhileASlotIsFree) {
  for (const bool slotFree : {true, false}) {
    SCOPED_TRACE(slotFree ? "a slot free" : "every slot filled");
    BenchWorld bench;
    bench.world.Lay(bench.Input(), {"Shell:8", slotFree ? "" : "Stone:1", "Berry:1"});
    bench.world.Lay(bench.Inventory(), {"Shell:5", "", "", ""});
    Heard<> full(bench.Input().OnInventoryFull);

    bench.Bench().AddItems(&bench.world.items.shell);

    // The stack of eight takes two more, up to its limit of ten, and the other three stay in the
    // bag rather than going to the free slot. With no slot free even those two are refused and the
    // full signal is raised.
    EXPECT_EQ(bench.InputOf(bench.world.items.shell), slotFree ? 10 : 8);
    EXPECT_EQ(Total(bench.Inventory(), bench.world.items.shell), slotFree ? 3 : 5);
    EXPECT_EQ(full.Count() > 0, !slotFree);
  }
}

TEST(Bench, TakingProductsTheInventoryCannotHoldMovesNothingButStillRaisesAChange) {
  BenchWorld bench;
  bench.world.Lay(bench.Output(), {"Stone:5", ""});
  bench.world.Lay(bench.Inventory(), {"Wood:1", "Wood:1", "Wood:1", "Wood:1"});
  Heard<> full(bench.Inventory().OnInventoryFull);
  Heard<> changes(bench.Bench().onItemsChange);
  bench.Bench().SetRecipe(&bench.blocks);

  bench.Bench().TakeItems(&bench.world.items.stone);

  EXPECT_EQ(bench.OutputOf(bench.world.items.stone), 5);
  EXPECT_GT(full.Count(), 0u);
  EXPECT_EQ(changes.Count(), 2u);
}

TEST(Bench, MovingItemsBetweenTheBagAndTheBenchIsOneChangeOfTheStore) {
  BenchWorld bench;
  bench.Inventory().isSaved = true;
  bench.world.Lay(bench.Inventory(), {"Wood:4", "", "", ""});
  bench.world.store.journal.clear();

  bench.Bench().AddItemsFromSlot(bench.Inventory().items[0]);

  const auto& journal = bench.world.store.journal;
  // The check is fatal because front and back need a non-empty journal. A single begin at the
  // front and an end at the back put both sides of the move in one group.
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front(), "begin");
  EXPECT_EQ(journal.back(), "end");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "begin"), 1);
  EXPECT_EQ(bench.InputOf(bench.world.items.wood), 4);
  EXPECT_EQ(Total(bench.Inventory(), bench.world.items.wood), 0);
}

// A relaunch on a saved input of four Wood, the bench offering Blocks (two Wood a stone) and
// Shells (one Wood two shells): one frame after its first, the bench takes up a recipe and goes
// on without its window; the first item is due ten seconds later.
TEST(Bench, AtALaunchItGoesOnWithWhatItHoldsOnTheRecipeItWasLeftOn) {
  struct Case {
    const char* name;
    std::function<void(engine::PrefsStore&)> stored;
    bool startsOnShells;
    bool shells;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"the recipe it was left on", [](engine::PrefsStore& s) { s.SetText("benchInRecipe", "shells"); },
       false, true, nullptr},
      {"none chosen yet: the recipe it starts on", [](engine::PrefsStore&) {}, true, true, nullptr},
      {"none chosen and none to start on: the first it offers", [](engine::PrefsStore&) {}, false, false,
       nullptr},
      {"a recipe it does not offer: the one it starts on",
       [](engine::PrefsStore& s) { s.SetText("benchInRecipe", "axe"); }, true, true,
       "stored key \"benchInRecipe\" names the recipe \"axe\", which 'Bench' does not offer"},
      {"a number where a recipe belongs: the first it offers",
       [](engine::PrefsStore& s) { s.SetInt("benchInRecipe", 2); }, false, false,
       "stored key \"benchInRecipe\" holds the number 2 where a text belongs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BenchWorld bench;
    bench.offered = {&bench.blocks, &bench.shells};
    bench.startRecipe = c.startsOnShells ? &bench.shells : nullptr;
    bench.world.store.SetText("benchIn", "4,Wood");
    c.stored(bench.world.store);
    const engine::Log::Capture log;

    bench.Relaunch();
    EXPECT_FALSE(bench.Bench().isCrafting);
    bench.Advance(0.125f);
    EXPECT_EQ(bench.Bench().currentRecipe, c.shells ? &bench.shells : &bench.blocks);
    EXPECT_TRUE(bench.Bench().isCrafting);
    bench.Advance(9.875f);
    EXPECT_EQ(bench.OutputOf(c.shells ? bench.world.items.shell : bench.world.items.stone), 0);
    bench.Advance(0.125f);
    EXPECT_EQ(bench.OutputOf(c.shells ? bench.world.items.shell : bench.world.items.stone), c.shells ? 2 : 1);
    EXPECT_EQ(bench.InputOf(bench.world.items.wood), c.shells ? 3 : 2);

    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), c.error ? 1u : 0u);
    if (c.error) {
      EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front();
    }
  }
}

// The recipe is saved as it is chosen, and only then; a relaunch in the middle of an item starts
// that item over, and the time the game was closed makes nothing.
TEST(Bench, ARecipeChosenIsSavedAndARelaunchMidItemStartsThatItemOver) {
  BenchWorld bench;
  bench.offered = {&bench.blocks, &bench.shells};
  bench.Relaunch();
  bench.Input().ItemAdd(&bench.world.items.wood, 4);
  bench.world.store.journal.clear();
  bench.Bench().SetRecipe(&bench.shells);
  bench.Bench().SetRecipe(&bench.shells);
  EXPECT_EQ(bench.world.store.journal, std::vector<std::string>{"set benchInRecipe=shells"});
  bench.Advance(14.0f);
  EXPECT_EQ(bench.OutputOf(bench.world.items.shell), 2);

  bench.Relaunch();
  bench.Advance(0.125f);
  EXPECT_EQ(bench.Bench().currentRecipe, &bench.shells);
  EXPECT_EQ(bench.Bench().addedTime, 0.0f);
  bench.Advance(9.875f);
  EXPECT_EQ(bench.OutputOf(bench.world.items.shell), 2);
  bench.Advance(0.125f);
  EXPECT_EQ(bench.OutputOf(bench.world.items.shell), 4);
  EXPECT_EQ(bench.InputOf(bench.world.items.wood), 2);
}

// A recipe the player chose before the bench took up the saved one is the newer choice.
TEST(Bench, ARecipeChosenInTheLaunchFrameIsKeptOverTheSavedOne) {
  BenchWorld bench;
  bench.offered = {&bench.blocks, &bench.shells};
  bench.world.store.SetText("benchInRecipe", "shells");
  bench.Relaunch();
  bench.Bench().SetRecipe(&bench.blocks);
  bench.Advance(0.125f);
  EXPECT_EQ(bench.Bench().currentRecipe, &bench.blocks);
  EXPECT_EQ(bench.world.store.GetText("benchInRecipe"), "blocks");
}

}  // namespace
}  // namespace game_test
