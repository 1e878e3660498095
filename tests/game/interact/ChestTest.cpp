/*
 * Opens chests directly through Interaction, without a walking cat, and checks the inventory, the
 * pop-ups and whether the chest rests. Each test builds its own Island, adds the chest and takes a
 * first step before using it. An opening gives one randomly chosen entry, so tests either count
 * many openings or use a set-up in which every choice ends the same way.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "game/interact/Chest.h"
#include "tests/game/interact/IslandFixture.h"

namespace game_test {
namespace {

TEST(Chest, GivesEachOfThreeEntriesAboutAThirdOfTheTime) {
  Island island;
  const game::ItemData& wood = island.world.items.wood;
  const game::ItemData& stone = island.world.items.stone;
  const game::ItemData& shell = island.world.items.shell;
  auto& chest = island.AddChest({{&wood, 5}, {&stone, 5}, {&shell, 4}});
  island.Step();

  constexpr int kOpenings = 300;
  std::map<std::string, int> given;
  for (int i = 0; i < kOpenings; ++i) {
    chest.Interaction();
    ASSERT_FALSE(chest.IsCanInteract());
    // Each amount is divided by its own entry's size, so a full entry counts as 1: 4 shells give 4
    // / 4.
    const int got = island.Held(wood) / 5 + island.Held(stone) / 5 + island.Held(shell) / 4;
    ASSERT_EQ(got, 1) << "one opening gives exactly one entry";
    for (const game::ItemData* item : {&wood, &stone, &shell}) {
      const int held = island.Held(*item);
      if (held == 0) continue;
      ++given[item->Name];
      // Empties the bag so that the next opening is counted from zero.
      island.Inventory().ItemTake(item, held);
    }
    // Makes the chest ready again without waiting for its recharge.
    chest.Activate();
  }

  for (const char* name : {"Wood", "Stone", "Shell"}) {
    // An even choice gives about 100 of 300 with a standard deviation near 8.2, so a margin of 45
    // is over five deviations and chance alone hardly fails it.
    EXPECT_GT(given[name], kOpenings / 3 - 45) << name;
    EXPECT_LT(given[name], kOpenings / 3 + 45) << name;
  }
}

TEST(Chest, ShowsTheEntryGivenAtTheChestAndRests) {
  Island island;
  auto& chest = island.AddChest({{&island.world.items.shell, 4}});
  int used = 0;
  chest.onInteractEvent.Add([&] { ++used; });
  island.Step();

  chest.Interaction();

  EXPECT_EQ(island.Held(island.world.items.shell), 4);
  ASSERT_EQ(island.CountOf("ItemNotice"), 1u);
  const engine::SceneObject& notice = *island.Copies("ItemNotice")[0];
  EXPECT_EQ(notice.WorldPosition(), chest.Object().WorldPosition());
  EXPECT_EQ(notice.Get<game::ItemAddPopUp>()->icon->sprite.id, "sprite_Shell");
  EXPECT_EQ(notice.Get<game::ItemAddPopUp>()->countText->Text(), "4");
  EXPECT_EQ(used, 1);
  EXPECT_TRUE(chest.IsRecharging());
}

TEST(Chest, WithAFullInventoryShowsTheHintOnEveryOpeningAndStaysReady) {
  // The only slot holds a full stack of 20, so neither wood nor stone fits, whichever entry is
  // drawn.
  Island island({"Stone:20"});
  auto& chest = island.AddChest({{&island.world.items.wood, 5}, {&island.world.items.stone, 5}});
  island.Step();

  for (int i = 0; i < 6; ++i) chest.Interaction();

  EXPECT_EQ(Contents(island.Inventory()), (Slots{"Stone:20"}));
  EXPECT_TRUE(chest.IsCanInteract());
  EXPECT_FALSE(chest.IsRecharging());
  EXPECT_EQ(island.CountOf("FullHint"), 6u);
  EXPECT_EQ(island.CountOf("ItemNotice"), 0u);
  EXPECT_EQ(island.Copies("FullHint")[0]->WorldPosition(), chest.Object().WorldPosition());
}

TEST(Chest, AChestWithoutEntriesIsReportedAndStaysAsItIs) {
  Island island;
  auto& chest = island.AddChest({});
  island.Step();
  engine::Log::Capture log;

  chest.Interaction();

  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_TRUE(chest.IsCanInteract());
}

}  // namespace
}  // namespace game_test
