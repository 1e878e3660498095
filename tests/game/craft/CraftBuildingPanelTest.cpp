#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "game/craft/CraftBuildingPanel.h"
#include "game/tasks/TaskPanel.h"
#include "game/windows/UIWindowBehaviour.h"
#include "tests/game/craft/BenchFixture.h"

namespace game_test {
namespace {

using game::CraftBuildingPanel;
using game::CraftItemButton;
using game::RecipeUI;

TEST(CraftBuildingPanel, ABenchWithoutARecipeGetsTheFirstListedOne) {
  BenchWindow window;
  window.panel->SetWindow(&window.bench.Bench());
  EXPECT_EQ(window.bench.Bench().currentRecipe, &window.bench.blocks);
  // The blocks recipe has one ingredient and one product, and both get a cell here: items can be
  // added to the first but not to the second.
  ASSERT_EQ(window.panel->InputCraftButtons().size(), 2u);
  EXPECT_TRUE(window.panel->InputCraftButtons()[0]->CanAdd);
  EXPECT_FALSE(window.panel->InputCraftButtons()[1]->CanAdd);
  EXPECT_FALSE(window.list->IsShown());
}

TEST(CraftBuildingPanel, TheChosenRecipeHeadsTheListAndTheOthersKeepTheirOrder) {
  BenchWindow window;
  window.bench.Bench().SetRecipe(&window.bench.axe);
  window.panel->SetWindow(&window.bench.Bench());
  EXPECT_EQ(window.ListOrder(), (std::vector<const game::Recipe*>{&window.bench.axe, &window.bench.blocks,
                                                                  &window.bench.shells}));
  // The order is taken afresh from the bench's own list (blocks, shells, axe), not from the rows
  // as they stood; moving shells to the head of those would give shells, axe, blocks.
  window.panel->SetRecipe(&window.bench.shells);
  EXPECT_EQ(window.ListOrder(), (std::vector<const game::Recipe*>{&window.bench.shells, &window.bench.blocks,
                                                                  &window.bench.axe}));
}

TEST(CraftBuildingPanel, ABenchWithFewerRecipesThanRowsFillsTheFirstRowsAndHidesTheRest) {
  BenchWindow window;
  game::Recipe bread =
      MakeRecipe({{&window.bench.world.items.wood, 1}}, {{&window.bench.world.items.shell, 1}}, 5.0f);
  window.bench.Bench().recipes = {&window.bench.shells, &bread};
  window.panel->SetWindow(&window.bench.Bench());
  EXPECT_EQ(window.bench.Bench().currentRecipe, &window.bench.shells);
  EXPECT_EQ(window.ListOrder(), (std::vector<const game::Recipe*>{&window.bench.shells, &bread, nullptr}));
  const std::vector<engine::Handle<RecipeUI>>& rows = window.panel->recipes;
  EXPECT_TRUE(rows[0]->Object().IsShown());
  EXPECT_TRUE(rows[1]->Object().IsShown());
  EXPECT_FALSE(rows[2]->Object().IsShown());
  // SetRecipeOf goes from the row's object to the recipe shown there, here bread, which then moves
  // to the head.
  window.panel->SetRecipeOf(&rows[1]->Object());
  EXPECT_EQ(window.bench.Bench().currentRecipe, &bread);
  EXPECT_EQ(window.ListOrder(), (std::vector<const game::Recipe*>{&bread, &window.bench.shells, nullptr}));
}

TEST(CraftBuildingPanel, ABenchWithMoreRecipesThanRowsIsReportedAndShowsWhatFits) {
  BenchWindow window;
  game::Recipe bread =
      MakeRecipe({{&window.bench.world.items.wood, 1}}, {{&window.bench.world.items.shell, 1}}, 5.0f);
  window.bench.Bench().recipes = {&window.bench.axe, &window.bench.shells, &window.bench.blocks, &bread};
  // The capture has to exist before SetWindow, which is what logs the message. The fourth recipe,
  // bread, gets no row.
  engine::Log::Capture capture;
  window.panel->SetWindow(&window.bench.Bench());
  EXPECT_TRUE(capture.Contains("3 recipe rows"));
  EXPECT_EQ(window.ListOrder(), (std::vector<const game::Recipe*>{&window.bench.axe, &window.bench.shells,
                                                                  &window.bench.blocks}));
}

TEST(CraftBuildingPanel, EveryChangeOfTheBenchRebuildsTheCellsWithItsNewCounts) {
  BenchWindow window;
  window.bench.Inventory().ItemAdd(&window.bench.world.items.wood, 7);
  window.panel->SetWindow(&window.bench.Bench());
  // Cells count what lies in the bench, so seven wood in the bag show as zero until AddItems moves
  // them. The same call starts a block, and ten seconds later one stone is made and 7 - 2 = 5 wood
  // are left.
  EXPECT_EQ(window.CellCount(window.bench.world.items.wood), 0);
  window.bench.Bench().AddItems(&window.bench.world.items.wood);
  EXPECT_EQ(window.CellCount(window.bench.world.items.wood), 7);
  window.bench.Advance(10.0f);
  EXPECT_EQ(window.CellCount(window.bench.world.items.stone), 1);
  EXPECT_EQ(window.CellCount(window.bench.world.items.wood), 5);
}

TEST(CraftBuildingPanel, TheBarAndCountdownFollowProductionAndVanishWhenItStops) {
  BenchWindow window;
  window.bench.world.Lay(window.bench.Input(), {"Wood:2", "", ""});
  window.panel->SetWindow(&window.bench.Bench());
  window.bench.Advance(4.5f);
  EXPECT_TRUE(window.holder->IsShown());
  EXPECT_NEAR(window.panel->bar->fillAmount, 0.45f, 1e-4f);
  // 5.5 seconds are left and the text says six, so the fraction is not simply cut off.
  EXPECT_EQ(window.panel->timerText->text, "00:06");

  window.bench.Advance(5.5f);
  EXPECT_FALSE(window.bench.Bench().isCrafting);
  EXPECT_FALSE(window.holder->IsShown());
  EXPECT_FALSE(window.panel->timerText->Object().IsShown());
  EXPECT_FLOAT_EQ(window.panel->bar->fillAmount, 0.0f);
  EXPECT_EQ(window.panel->timerText->text, "00:00");
}

TEST(CraftBuildingPanel, ARebuildAfterTheCellParentsAreGoneOnlyClearsTheOldCells) {
  BenchWindow window;
  window.panel->SetWindow(&window.bench.Bench());
  window.bench.world.Scene().Destroy(*window.panel->inputRecipeParent);
  window.bench.world.Frame();
  // Raised by hand, since nothing in the bench changes here. The panel must cope with the missing
  // parent: the old cells leave the list and no new ones join it.
  window.bench.Bench().onItemsChange.Raise();
  EXPECT_TRUE(window.panel->InputCraftButtons().empty());
}

TEST(CraftBuildingPanel, AWindowClosedWhileTheBenchGoesOnHearsNoMoreOfIt) {
  BenchWindow window;
  window.panel->SetWindow(&window.bench.Bench());
  // The count includes the panel's own handler, so exactly one must go with the window; left
  // behind, it would be called for a panel that no longer exists.
  const std::size_t listening = window.bench.Bench().onItemsChange.HandlerCount();
  window.bench.world.Scene().Destroy(window.panel->Object());
  window.bench.world.Frame();
  EXPECT_EQ(window.bench.Bench().onItemsChange.HandlerCount(), listening - 1);
}

TEST(UIWindowBehaviour, ABenchWindowAskedForSomethingThatIsNoBenchOpensNothing) {
  BenchWindow window;
  auto& opener = window.bench.world.Scene().CreateObject("Opener").Add<game::UIWindowBehaviour>();
  engine::Log::Capture log;
  // An object without a bench and a null are both refused, and each adds one logged error.
  opener.OpenCraftWindow(&window.bench.world.Scene().CreateObject("Rock"));
  opener.OpenCraftWindow(nullptr);
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_FALSE(game::UIWindowBehaviour::IsWindowOpen);
}

// The mark points at another recipe of this bench that makes what the requests board asks for: the
// window's recipes make stone (blocks), shells and an axe.
TEST(CraftBuildingPanel, TheMarkShowsWhenAnotherRecipeOfTheBenchMakesTheRequestedItem) {
  BenchWindow window;
  game::ItemData& stone = window.bench.world.items.stone;
  game::ItemData& shell = window.bench.world.items.shell;
  game::Task wantsShells;
  wantsShells.neededItem = {&shell, 2};
  wantsShells.reward = {&stone, 1};
  game::Task wantsStone;
  wantsStone.neededItem = {&stone, 2};
  wantsStone.reward = {&shell, 1};
  window.panel->SetWindow(&window.bench.Bench());
  EXPECT_FALSE(window.mark->IsShown()) << "no board asks for anything";

  engine::Scene& scene = window.bench.world.Scene();
  game::TaskPanel& board = scene.CreateObject("TaskBoard").Add<game::TaskPanel>();
  board.tasks = {&wantsShells, &wantsStone};
  window.bench.world.Frame();
  ASSERT_EQ(board.CurrentTaskItem(), &shell);
  // The board did not exist when the window was first set, so the window is set again to take up
  // the request. Blocks are still chosen from the first time.
  window.panel->SetWindow(&window.bench.Bench());
  EXPECT_TRUE(window.mark->IsShown()) << "blocks are chosen and shells are asked for";
  window.panel->SetRecipe(&window.bench.shells);
  EXPECT_FALSE(window.mark->IsShown()) << "the chosen recipe makes the shells itself";

  // Two shells are just what the first task needs, so CompleteTask can go through and leave its
  // reward waiting.
  window.bench.Inventory().ItemAdd(&shell, 2);
  board.CompleteTask();
  window.panel->SetRecipe(&window.bench.blocks);
  EXPECT_FALSE(window.mark->IsShown()) << "a pending reward asks for nothing";

  // A bench whose list leaves the shells row out; the next request arrives with the window open.
  window.bench.Bench().recipes = {&window.bench.blocks, &window.bench.axe};
  window.panel->SetWindow(&window.bench.Bench());
  window.panel->SetRecipe(&window.bench.axe);
  board.ClaimReward();
  board.WaitNewTask();
  // A quarter of a second beyond the cool-down brings the second task. No call on the panel
  // follows before the mark is checked: it has to react to the new request by itself.
  window.bench.Advance(board.coolDown + 0.25f);
  ASSERT_EQ(board.CurrentTaskItem(), &stone);
  EXPECT_TRUE(window.mark->IsShown()) << "the stone request came while the axe was chosen";
  window.panel->SetRecipe(&window.bench.blocks);
  EXPECT_FALSE(window.mark->IsShown()) << "the chosen blocks make the stone";
}

}  // namespace
}  // namespace game_test
