/*
 * Checks the cells of the bench window as the player's way of moving items: a tap on a cell, a
 * stack dragged onto it, and a tap on a bag slot that CraftOnDropItem passes on. CraftCell
 * supplies a bench, a bag and one cell; a test puts items in place, shows an item with ShowInput
 * or ShowOutput and then acts on the cell. The last test follows a move to the bounce that
 * CraftSlotChangeTrigger raises for that item.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/craft/CraftItemButton.h"
#include "game/craft/CraftOnDropItem.h"
#include "game/craft/CraftSlotChangeTrigger.h"
#include "tests/game/craft/BenchFixture.h"

namespace game_test {
namespace {

using game::CraftItemButton;
using game::InventoryItemUI;

// A bench beside a bag, and one cell of the bench window with its mask.
class CraftCell {
 public:
  // Must stay the first member, as members are built in this order: the cell is created in the
  // bench's scene, and the mask under the cell's object.
  BenchWorld bench;
  CraftItemButton& cell;
  engine::SceneObject& mask;

  CraftCell()
      : cell(bench.world.Scene().CreateObject("Cell").Add<CraftItemButton>()),
        mask(bench.world.Scene().CreateObject("Mask", &cell.Object())) {
    cell.mask = &mask;
    bench.world.Frame();
  }

  const game::ItemData& Wood() const { return bench.world.items.wood; }
  const game::ItemData& Stone() const { return bench.world.items.stone; }
  InventoryItemUI& BagSlot(int slot) {
    return *bench.Inventory().GetUIItems()[static_cast<std::size_t>(slot)];
  }
  // Sets the cell up from what the bench holds now, so tests call it again after laying items in
  // the bench.
  void ShowInput(const game::ItemData& item) { cell.SetInputItem(&bench.Bench(), &item, true); }
  void ShowOutput(const game::ItemData& item) { cell.SetOutputItem(&bench.Bench(), &item, false); }
};

TEST(CraftItemButton, ShowsTheBenchsLargestStackAndMasksAnItemItHasNoneOf) {
  CraftCell world;
  world.ShowInput(world.Wood());
  EXPECT_EQ(world.cell.ShownCount(), 0);
  EXPECT_EQ(world.cell.Item(), &world.Wood());
  EXPECT_TRUE(world.mask.IsShown());

  world.bench.world.Lay(world.bench.Input(), {"Wood:10", "Wood:2", ""});
  world.ShowInput(world.Wood());
  // Ten, not twelve: the two stacks are not added up.
  EXPECT_EQ(world.cell.ShownCount(), 10);
  EXPECT_FALSE(world.mask.IsShown());
}

TEST(CraftItemButton, AnIngredientTapFillsTheBenchFromTheBagThenGivesItBack) {
  CraftCell world;
  world.bench.Inventory().ItemAdd(&world.Wood(), 6);
  world.ShowInput(world.Wood());
  // The bag decides which way a tap moves things: while it has wood, the tap fills the bench; once
  // it has none, the tap takes the bench's stack back.
  world.cell.ButtonClick();
  EXPECT_EQ(world.bench.InputOf(world.Wood()), 6);
  EXPECT_EQ(Total(world.bench.Inventory(), world.Wood()), 0);

  // With none left in the bag the same cell, rebuilt, empties the bench's stack back.
  world.ShowInput(world.Wood());
  world.cell.ButtonClick();
  EXPECT_EQ(world.bench.InputOf(world.Wood()), 0);
  EXPECT_EQ(Total(world.bench.Inventory(), world.Wood()), 6);
}

TEST(CraftItemButton, AProductTapTakesTheProductsAndAnEmptyOneDoesNothing) {
  CraftCell world;
  world.ShowOutput(world.Stone());
  world.cell.ButtonClick();
  EXPECT_EQ(Total(world.bench.Inventory(), world.Stone()), 0);

  world.bench.world.Lay(world.bench.Output(), {"Stone:3", ""});
  world.ShowOutput(world.Stone());
  world.cell.ButtonClick();
  EXPECT_EQ(world.bench.OutputOf(world.Stone()), 0);
  EXPECT_EQ(Total(world.bench.Inventory(), world.Stone()), 3);
}

// What a dragged or tapped slot view may bring to the Wood ingredient cell. Only a stack that
// the bag really holds moves; anything else would make items out of nothing.
struct DropCase {
  const char* name;
  // Whether the Wood cell is shown as a product, which accepts nothing, instead of as an
  // ingredient.
  bool productCell;
  // 0: the bag's Wood slot; 1: an empty bag slot; 2: a view of another container showing Wood;
  // 3: a view showing a copy of the bag's Wood that the bag does not hold; 4: the bag's Stone;
  // 5: a recipe row's view of Wood, which belongs to no container.
  int source;
  // Wood in the bench after the drop: all eight or none, with the rest still in the bag.
  int woodInBench;
};

class CraftDrops : public ::testing::TestWithParam<DropCase> {};

TEST_P(CraftDrops, OnlyTheBagsOwnStackOfTheCellsIngredientMoves) {
  const DropCase& c = GetParam();
  CraftCell world;
  // The order of adding fixes the slots used below: Wood goes to slot 0, Stone to slot 1, and slot
  // 3 stays empty.
  world.bench.Inventory().ItemAdd(&world.Wood(), 8);
  world.bench.Inventory().ItemAdd(&world.Stone(), 4);
  world.bench.world.Frame();
  if (c.productCell)
    world.ShowOutput(world.Wood());
  else
    world.ShowInput(world.Wood());

  InventoryItemUI* source = nullptr;
  switch (c.source) {
    case 0:
      source = &world.BagSlot(0);
      break;
    case 1:
      source = &world.BagSlot(3);
      break;
    // The chest shows the same item and amount as the bag's slot; only the container differs.
    case 2: {
      game::ItemContainer& chest = world.bench.world.AddContainerHolding({"Wood:8"});
      source = &world.bench.world.AddViewOf(chest, 0);
      break;
    }
    // The copy has the item and count of the bag's stack and names the bag as its container, so
    // only a comparison with the stack the bag really holds can tell them apart.
    case 3:
      source = &world.bench.world.AddView();
      source->SetItem(std::make_shared<game::InventoryItem>(world.BagSlot(0).ContainedItem()->ItemData, 8),
                      &world.bench.Inventory());
      break;
    default:
      source = &world.BagSlot(1);
      break;
  }
  world.cell.AddItemOnDrag(*source);
  EXPECT_EQ(world.bench.InputOf(world.Wood()), c.woodInBench);
  EXPECT_EQ(Total(world.bench.Inventory(), world.Wood()), 8 - c.woodInBench);
  EXPECT_EQ(Total(world.bench.Inventory(), world.Stone()), 4);
}

// Only BagStack moves anything. The names become part of the test names, so GoogleTest needs them
// unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    CraftItemButton, CraftDrops,
    ::testing::Values(DropCase{"BagStack", false, 0, 8}, DropCase{"EmptySlot", false, 1, 0},
                      DropCase{"OtherContainer", false, 2, 0}, DropCase{"StaleCopy", false, 3, 0},
                      DropCase{"OtherItem", false, 4, 0}, DropCase{"RecipeRow", false, 5, 0},
                      DropCase{"ProductCell", true, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CraftOnDropItem, ATapOnABagSlotFeedsTheCellOnlyWhileTheCellExists) {
  CraftCell world;
  auto& drop = world.cell.Object().Add<game::CraftOnDropItem>();
  drop.craftButton = &world.cell;
  world.bench.Inventory().ItemAdd(&world.Wood(), 5);
  world.bench.world.Frame();
  world.ShowInput(world.Wood());

  world.BagSlot(0).ClickOnItem();
  EXPECT_EQ(world.bench.InputOf(world.Wood()), 5);

  // The first tap emptied the bag, so new wood is needed for the second tap to have something to
  // move; with the cell destroyed, all four stay in the bag.
  world.bench.Inventory().ItemAdd(&world.Wood(), 4);
  world.bench.world.Scene().Destroy(world.cell.Object());
  world.bench.world.Frame();
  world.BagSlot(0).ClickOnItem();
  EXPECT_EQ(world.bench.InputOf(world.Wood()), 5);
  EXPECT_EQ(Total(world.bench.Inventory(), world.Wood()), 4);
}

TEST(CraftSlotChangeTrigger, TheCellsOfAnItemThatMovedBounceOneFrameLater) {
  CraftCell world;
  auto& trigger = world.bench.Bench().Object().Add<game::CraftSlotChangeTrigger>();
  trigger.bench = &world.bench.Bench();
  InventoryItemUI& view = world.bench.world.AddView();
  world.cell.itemUI = &view;
  world.bench.Inventory().ItemAdd(&world.Wood(), 3);
  world.bench.world.Frame();
  world.ShowInput(world.Wood());
  // Listening starts after the set-up, so only the bounce caused by the AddItems below is
  // recorded. It comes with the next frame, not during the call.
  Heard<const game::ItemData*> bounces(game::CraftSlotChangeTrigger::OnCraftButtonBounce);

  world.bench.Bench().AddItems(&world.Wood());
  EXPECT_TRUE(bounces.Values().empty());
  world.bench.world.Frame();
  EXPECT_EQ(bounces.Values(), (std::vector<const game::ItemData*>{&world.Wood()}));
  EXPECT_EQ(view.animator->CurrentState(), "Bounce");

  // A bounce of another item leaves this cell still.
  view.animator->Play("ShakeAnimation");
  game::CraftSlotChangeTrigger::OnCraftButtonBounce.Raise(&world.Stone());
  EXPECT_EQ(view.animator->CurrentState(), "ShakeAnimation");
}

}  // namespace
}  // namespace game_test
