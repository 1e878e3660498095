#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using game::InventoryItemUI;

engine::SceneObject& Panel(game::Inventory& inventory) { return *inventory.panel; }

TEST(InventoryViews, OneViewPerSlotSitsUnderThePanelInSlotOrderShowingThatSlotsStack) {
  GameWorld world;
  world.store.SetText("inv", "5,3,Wood,Stone");
  TestInventory& inventory = world.AddInventory(4, 4);
  world.Frame();

  const auto& views = inventory.GetUIItems();
  ASSERT_EQ(views.size(), 4u);
  ASSERT_EQ(Panel(inventory).ChildCount(), 4u);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const InventoryItemUI* view = views[static_cast<std::size_t>(k)].Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(&view->Object(), &Panel(inventory).Child(static_cast<std::size_t>(k)));
    EXPECT_EQ(view->Slot, k);
    EXPECT_EQ(view->ContainedItem(), inventory.items[static_cast<std::size_t>(k)]);
    EXPECT_EQ(view->Container(), &inventory);
  }
  EXPECT_EQ(views[0]->ContainedItem()->Count, 5);
  EXPECT_EQ(views[2]->ContainedItem(), nullptr);
}

TEST(InventoryViews, AnAddSlotButtonFollowsTheLastViewOnlyWhileTheInventoryMayGrow) {
  const struct {
    int slots;
    int maxSlots;
    std::size_t buttons;
  } cases[] = {{4, 4, 0}, {3, 4, 1}, {1, 4, 1}};
  for (const auto& size : cases) {
    SCOPED_TRACE(std::to_string(size.slots) + " of " + std::to_string(size.maxSlots));
    GameWorld world;
    TestInventory& inventory = world.AddInventory(size.slots, size.maxSlots);
    world.Frame();

    ASSERT_EQ(inventory.SlotAddButtons().size(), size.buttons);
    ASSERT_EQ(Panel(inventory).ChildCount(), static_cast<std::size_t>(size.slots) + size.buttons);
    if (size.buttons == 1) {
      EXPECT_EQ(&inventory.SlotAddButtons()[0]->Object(),
                &Panel(inventory).Child(Panel(inventory).ChildCount() - 1));
    }
  }
}

TEST(InventoryViews, AnAddedSlotIsEmptyStoresTheCountAndKeepsTheStacksLow) {
  GameWorld world;
  TestInventory& inventory = world.AddInventory(3, 5);
  world.Frame();
  inventory.ItemAdd(&world.items.wood, 5);
  inventory.ItemAdd(&world.items.stone, 3);
  inventory.ItemAdd(&world.items.berry, 2);
  inventory.ItemTake(&world.items.stone, 3);
  ASSERT_EQ(Contents(inventory), (Slots{"Wood:5", "", "Berry:2"}));

  inventory.AddSlots(1);

  EXPECT_EQ(inventory.Slots(), 4);
  EXPECT_EQ(world.store.GetInt("invslots"), 4);
  EXPECT_EQ(Contents(inventory), (Slots{"Wood:5", "Berry:2", "", ""}));
  EXPECT_EQ(inventory.GetUIItems().size(), 4u);
  ASSERT_EQ(inventory.SlotAddButtons().size(), 1u);

  inventory.AddSlots(1);
  EXPECT_EQ(inventory.Slots(), 5);
  EXPECT_TRUE(inventory.SlotAddButtons().empty()) << "the inventory reached its maximum";
}

TEST(InventoryViews, ARestartShowsTheStoredSlotCount) {
  GameWorld world;
  world.AddInventory(3, 5);
  world.Frame();
  game::Inventory::Instance->AddSlots(1);

  world.Restart();
  TestInventory& inventory = world.AddInventory(3, 5);
  world.Frame();

  EXPECT_EQ(inventory.Slots(), 4);
  EXPECT_EQ(inventory.GetUIItems().size(), 4u);
}

// Each view's count text is marked before the change: a view the change left alone still shows
// the mark, a redrawn one its count, and every view stays the same object.
TEST(InventoryViews, AChangeRedrawsOnlyTheViewsOfTheSlotsItChangedAndKeepsEveryView) {
  const struct {
    const char* name;
    std::function<void(GameWorld&, TestInventory&)> change;
    Slots after;
    std::vector<bool> redrawn;
  } cases[] = {
      {"one unit more on a stack",
       [](GameWorld& w, TestInventory& i) { i.ItemAdd(&w.items.wood, 1); },
       {"Wood:6", "Stone:3", "", ""},
       {true, false, false, false}},
      {"a new stack into the first empty slot",
       [](GameWorld& w, TestInventory& i) { i.ItemAdd(&w.items.berry, 2); },
       {"Wood:5", "Stone:3", "Berry:2", ""},
       {false, false, true, false}},
      {"a stack emptied",
       [](GameWorld&, TestInventory& i) { i.TakeFromSlot(i.items[1], 3); },
       {"Wood:5", "", "", ""},
       {false, true, false, false}},
      {"a slot deleted",
       [](GameWorld&, TestInventory& i) { i.DeleteCell(i.items[0]); },
       {"", "Stone:3", "", ""},
       {true, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameWorld world;
    world.store.SetText("inv", "5,3,Wood,Stone");
    TestInventory& inventory = world.AddInventory(4, 5);
    world.Frame();
    const std::vector<engine::Handle<InventoryItemUI>> before = inventory.GetUIItems();
    for (const auto& view : before) view->countText->SetText("mark");

    c.change(world, inventory);

    ASSERT_EQ(Contents(inventory), c.after);
    ASSERT_EQ(inventory.GetUIItems().size(), before.size());
    for (std::size_t k = 0; k < before.size(); ++k) {
      SCOPED_TRACE(k);
      const InventoryItemUI* view = inventory.GetUIItems()[k].Get();
      ASSERT_NE(view, nullptr);
      EXPECT_EQ(view, before[k].Get()) << "the view was made anew";
      EXPECT_EQ(view->Slot, static_cast<int>(k));
      EXPECT_EQ(view->ContainedItem(), inventory.items[k]);
      const bool filled = inventory.items[k] != nullptr;
      EXPECT_EQ(view->icon->Object().IsShown(), filled);
      if (!c.redrawn[k]) {
        EXPECT_EQ(view->countText->Text(), "mark");
      } else if (filled) {
        EXPECT_EQ(view->countText->Text(), std::to_string(inventory.items[k]->Count));
      } else {
        EXPECT_EQ(view->countText->Text(), "") << "an emptied view still shows the count it had";
        EXPECT_FALSE(view->toolDurabilityBar->Object().IsShown());
      }
    }
  }
}

TEST(InventoryViews, AChangeOfTheSlotCountMakesEveryViewAnew) {
  GameWorld world;
  world.store.SetText("inv", "5,3,Wood,Stone");
  TestInventory& inventory = world.AddInventory(3, 5);
  world.Frame();
  const std::vector<engine::Handle<InventoryItemUI>> before = inventory.GetUIItems();
  const engine::Handle<game::SlotAddButton> button = inventory.SlotAddButtons().at(0);

  inventory.AddSlots(1);

  for (const auto& view : before) EXPECT_FALSE(view) << "an old view outlived the slot count";
  EXPECT_FALSE(button);
  ASSERT_EQ(inventory.GetUIItems().size(), 4u);
  EXPECT_EQ(Panel(inventory).ChildCount(), 5u) << "four views and the button";
  for (std::size_t k = 0; k < 4; ++k)
    EXPECT_EQ(inventory.GetUIItems()[k]->ContainedItem(), inventory.items[k]);
  EXPECT_EQ(inventory.GetUIItems()[0]->countText->Text(), "5");
  ASSERT_EQ(inventory.SlotAddButtons().size(), 1u);
}

TEST(InventoryCountChange, EveryDisplayUpdateRaisesItExactlyOnce) {
  GameWorld world;
  TestInventory& inventory = world.AddInventory(3, 3);
  Heard changed(inventory.OnItemCountChange);
  world.Frame();
  EXPECT_EQ(changed.Count(), 1u) << "the first display";

  const struct {
    const char* name;
    std::function<void()> change;
  } changes[] = {
      {"an add", [&] { inventory.ItemAdd(&world.items.wood, 25); }},
      {"a take from one slot", [&] { inventory.TakeFromSlot(inventory.items[0], 1); }},
      {"a deleted slot", [&] { inventory.DeleteCell(inventory.items[1]); }},
      {"a take", [&] { inventory.ItemTake(&world.items.wood, 7); }},
      {"an added slot", [&] { inventory.AddSlots(1); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.name);
    const std::size_t before = changed.Count();
    change.change();
    EXPECT_EQ(changed.Count() - before, 1u);
  }
}

TEST(InventoryCountChange, ATrialRaisesItOnceForEveryAddAndEveryTakeBack) {
  const struct {
    const char* name;
    int stoneCount;
    std::size_t raises;
  } trials[] = {{"both entries fit", 3, 4u}, {"the second entry does not fit", 41, 2u}};
  for (const auto& trial : trials) {
    SCOPED_TRACE(trial.name);
    GameWorld world;
    TestInventory& inventory = world.AddInventory(3, 3);
    world.Frame();
    Heard changed(inventory.OnItemCountChange);

    inventory.IsCanItemsAdd({{&world.items.wood, 5}, {&world.items.stone, trial.stoneCount}});

    EXPECT_EQ(changed.Count(), trial.raises);
  }
}

TEST(InventorySingleton, ASecondInventoryRemovesItselfAndTheFirstStays) {
  GameWorld world;
  TestInventory& first = world.AddInventory(2, 2);
  engine::SceneObject& other = world.Scene().CreateObject("OtherInventory");
  other.Add<TestInventory>(5, "inv", true);
  world.Frame();

  EXPECT_EQ(game::Inventory::Instance, &first);
  EXPECT_EQ(other.Get<game::Inventory>(), nullptr);
  EXPECT_EQ(first.GetUIItems().size(), 2u);
}

}  // namespace
}  // namespace game_test
