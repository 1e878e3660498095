#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/StoreKeys.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using game::store_keys::kOwedItems;

// A saved bag of two slots laid out by its stored list, through its first frame; the store's
// journal starts after it.
class OwingBag {
 public:
  explicit OwingBag(const std::string& stored, const std::string& owed = "") {
    if (!stored.empty()) world.store.SetText("inv", stored);
    if (!owed.empty()) world.store.SetText(kOwedItems, owed);
    bag = &world.AddInventory(2, 2);
    world.Frame();
    world.store.journal.clear();
  }

  // The owed stacks as "Shell:10".
  Slots Owed() const {
    Slots owed;
    for (const game::Stack& stack : bag->Owed())
      owed.push_back(stack->ItemData->Name + ":" + std::to_string(stack->Count));
    return owed;
  }
  std::string StoredOwed() const {
    return world.store.HasKey(kOwedItems) ? world.store.GetText(kOwedItems) : "(absent)";
  }
  int Held(const game::ItemData& item) const { return Total(*bag, item); }

  GameWorld world;
  TestInventory* bag = nullptr;
};

TEST(OwedItems, AGiftThatFitsGoesStraightIntoTheBagAndNothingIsOwed) {
  OwingBag owing("20,Stone");
  EXPECT_TRUE(owing.bag->GiveOrKeep({{&owing.world.items.shell, 7}}));
  EXPECT_EQ(owing.Held(owing.world.items.shell), 7);
  EXPECT_TRUE(owing.Owed().empty());
  EXPECT_EQ(owing.StoredOwed(), "(absent)");
}

TEST(OwedItems, AGiftWithoutRoomIsKeptInBagSizedStacksAndStoredInTheSameChange) {
  OwingBag owing("20,20,Stone,Wood");
  Heard<> full(owing.bag->OnInventoryFull);
  EXPECT_FALSE(owing.bag->GiveOrKeep({{&owing.world.items.shell, 15}}));
  EXPECT_EQ(owing.Held(owing.world.items.shell), 0);
  EXPECT_EQ(owing.Owed(), (Slots{"Shell:10", "Shell:5"}));
  EXPECT_EQ(
      owing.world.store.journal,
      (std::vector<std::string>{"begin", "set " + std::string(kOwedItems) + "=10,5,Shell,Shell", "end"}));
  EXPECT_EQ(full.Count(), 1u);

  // A later gift of the same item tops up the owed stacks before it starts another.
  EXPECT_FALSE(owing.bag->GiveOrKeep({{&owing.world.items.shell, 8}}));
  EXPECT_EQ(owing.Owed(), (Slots{"Shell:10", "Shell:10", "Shell:3"}));
}

TEST(OwedItems, OfSeveralEntriesThoseThatFitGoInAndTheRestIsKeptAsOneChange) {
  OwingBag owing("20,Stone");
  EXPECT_FALSE(owing.bag->GiveOrKeep({{&owing.world.items.wood, 5}, {&owing.world.items.berry, 4}}));
  EXPECT_EQ(owing.Held(owing.world.items.wood), 5);
  EXPECT_EQ(owing.Owed(), (Slots{"Berry:4"}));
  EXPECT_EQ(owing.world.store.journal,
            (std::vector<std::string>{"begin", "set inv=20,5,Stone,Wood",
                                      "set " + std::string(kOwedItems) + "=4,Berry", "end"}));
}

TEST(OwedItems, AnOwedStackIsPaidOnceInTheFrameAfterAChangeLeavesRoomAsOneChange) {
  OwingBag owing("20,20,Stone,Wood");
  owing.bag->GiveOrKeep({{&owing.world.items.shell, 6}});
  owing.world.Frame();
  EXPECT_EQ(owing.Owed(), (Slots{"Shell:6"}));

  // Room made and taken again within one frame's work: the owed stack never took a room a caller
  // had already counted on, and it still waits.
  owing.bag->ItemTake(&owing.world.items.wood, 20);
  EXPECT_EQ(owing.Held(owing.world.items.shell), 0);
  ASSERT_TRUE(owing.bag->IsCanItemAdd(&owing.world.items.berry, 20));
  owing.bag->ItemAdd(&owing.world.items.berry, 20);
  owing.world.Frame();
  EXPECT_EQ(owing.Held(owing.world.items.berry), 20);
  EXPECT_EQ(owing.Owed(), (Slots{"Shell:6"}));

  owing.bag->ItemTake(&owing.world.items.berry, 20);
  owing.world.store.journal.clear();
  owing.world.Frame();
  EXPECT_EQ(owing.Held(owing.world.items.shell), 6);
  EXPECT_TRUE(owing.Owed().empty());
  EXPECT_EQ(owing.world.store.journal,
            (std::vector<std::string>{"begin", "set inv=20,6,Stone,Shell",
                                      "delete " + std::string(kOwedItems), "end"}));
  for (int frame = 0; frame < 5; ++frame) owing.world.Frame();
  owing.bag->ItemTake(&owing.world.items.stone, 20);
  owing.world.Frame();
  EXPECT_EQ(owing.Held(owing.world.items.shell), 6);
}

TEST(OwedItems, OwedStacksArePaidInTheirOrderAsFarAsTheRoomGoes) {
  OwingBag owing("20,20,Stone,Wood");
  owing.bag->GiveOrKeep({{&owing.world.items.shell, 4}, {&owing.world.items.berry, 3}});
  owing.bag->ItemTake(&owing.world.items.wood, 20);
  owing.world.Frame();
  EXPECT_EQ(owing.Held(owing.world.items.shell), 4);
  EXPECT_EQ(owing.Owed(), (Slots{"Berry:3"}));
  EXPECT_EQ(owing.StoredOwed(), "3,Berry");
}

TEST(OwedItems, WhatIsOwedSurvivesARelaunchAndIsPaidOnceThereIsRoom) {
  OwingBag owing("20,20,Stone,Wood");
  owing.bag->GiveOrKeep({{&owing.world.items.shell, 6}});
  owing.world.Restart();
  TestInventory* bag = &owing.world.AddInventory(2, 2);
  owing.world.Frame();
  owing.world.Frame();
  EXPECT_EQ(Total(*bag, owing.world.items.shell), 0);
  ASSERT_EQ(bag->Owed().size(), 1u);

  owing.world.store.SetText("inv", "20,Stone");
  owing.world.Restart();
  bag = &owing.world.AddInventory(2, 2);
  owing.world.Frame();
  owing.world.Frame();
  EXPECT_EQ(Total(*bag, owing.world.items.shell), 6);
  EXPECT_TRUE(bag->Owed().empty());
  EXPECT_FALSE(owing.world.store.HasKey(kOwedItems));

  owing.world.Restart();
  bag = &owing.world.AddInventory(2, 2);
  owing.world.Frame();
  owing.world.Frame();
  EXPECT_EQ(Total(*bag, owing.world.items.shell), 6);
}

struct StoredOwedCase {
  const char* name;
  std::function<void(engine::PrefsStore&)> store;
  Slots owed;
  bool reported;
};

void PrintTo(const StoredOwedCase& c, std::ostream* out) { *out << c.name; }

std::string ManyStacks(int count) {
  std::string counts;
  std::string names;
  for (int i = 0; i < count; ++i) {
    counts += "1,";
    names += i == 0 ? "Wood" : ",Wood";
  }
  return counts + names;
}

class OwedItemsStored : public ::testing::TestWithParam<StoredOwedCase> {};

// Whatever the store holds under the owed key, what reads back is stacks the bag can hold, no
// more of them than a game can owe, and a bad value is that key's one error line. The bag is full,
// so nothing is paid and the stored text stays as it was.
TEST_P(OwedItemsStored, ReadsBackBoundedAndReportsWhatWasWrong) {
  const StoredOwedCase& c = GetParam();
  engine::Log::Capture log;
  GameWorld world;
  world.store.SetText("inv", "20,20,Stone,Wood");
  c.store(world.store);
  TestInventory& bag = world.AddInventory(2, 2);
  world.Frame();
  world.Frame();

  Slots owed;
  for (const game::Stack& stack : bag.Owed())
    owed.push_back(stack->ItemData->Name + ":" + std::to_string(stack->Count));
  EXPECT_EQ(owed, c.owed);
  EXPECT_EQ(log.Errors().size(), c.reported ? 1u : 0u);
  for (const std::string& error : log.Errors())
    EXPECT_NE(error.find(std::string(kOwedItems)), std::string::npos);
  EXPECT_EQ(Contents(bag), (Slots{"Stone:20", "Wood:20"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OwedItemsStored,
    ::testing::Values(StoredOwedCase{"WellFormed",
                                     [](engine::PrefsStore& s) { s.SetText(kOwedItems, "10,3,Shell,Berry"); },
                                     {"Shell:10", "Berry:3"},
                                     false},
                      StoredOwedCase{"AStackAboveItsMaximumIsCut",
                                     [](engine::PrefsStore& s) { s.SetText(kOwedItems, "2000000000,Shell"); },
                                     {"Shell:10"},
                                     true},
                      StoredOwedCase{"AStackOfNoUnitsIsDropped",
                                     [](engine::PrefsStore& s) { s.SetText(kOwedItems, "0,4,Shell,Wood"); },
                                     {"Wood:4"},
                                     true},
                      StoredOwedCase{"AnUnknownItemIsDropped",
                                     [](engine::PrefsStore& s) { s.SetText(kOwedItems, "3,2,Ghost,Wood"); },
                                     {"Wood:2"},
                                     true},
                      StoredOwedCase{"ANumberWhereAListBelongsIsNothing",
                                     [](engine::PrefsStore& s) { s.SetInt(kOwedItems, 7); },
                                     {},
                                     true},
                      StoredOwedCase{"MoreStacksThanAGameOwesKeepsTheOldestHundred",
                                     [](engine::PrefsStore& s) { s.SetText(kOwedItems, ManyStacks(250)); },
                                     Slots(100, "Wood:1"), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OwedItems, AGiftTooLargeToWaitWholeKeepsAHundredStacksAndSaysSo) {
  OwingBag owing("20,20,Stone,Wood");
  engine::Log::Capture log;
  EXPECT_FALSE(owing.bag->GiveOrKeep({{&owing.world.items.wood, 20 * 150}}));
  EXPECT_EQ(owing.Owed(), Slots(100, "Wood:20"));
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("1000 Wood"), std::string::npos) << log.Errors()[0];
}

}  // namespace
}  // namespace game_test
