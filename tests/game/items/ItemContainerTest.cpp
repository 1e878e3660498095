#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/widgets/PutOnSlot.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using game::InventoryItem;

// --- IsCanItemAdd -----------------------------------------------------------------------------

struct RoomCase {
  // Becomes part of the test's name, so it must be unique within its table and hold only letters,
  // digits and underscores.
  const char* name;
  Slots layout;
  int delta;
  // Also settles the event count: a refusal raises the full event once, a yes does not raise it.
  bool fits;
};

// A stack of Wood holds at most 20, so an empty slot counts for 20 units and a stack of 18 for 2:
// together they take 22 but not 23. Two empty slots take 40 and refuse 41.
const RoomCase kRoomCases[] = {
    // Every unit would fit across both stacks, but the answer looks for one stack that takes them.
    {"NoEmptySlotAndTwoStacksOfFifteen", {"Wood:15", "Wood:15"}, 8, false},
    {"AnEmptySlotAndOneStackTakeTheRest", {"", "Wood:18"}, 22, true},
    {"AnEmptySlotAndOneStackOneUnitShort", {"", "Wood:18"}, 23, false},
    {"EmptySlotsExactlyFull", {"", ""}, 40, true},
    {"EmptySlotsOneUnitShort", {"", ""}, 41, false},
    {"OnlyAnotherItemsStackHasRoom", {"Stone:1"}, 1, false},
};

// gtest finds this function through the namespace of the case type and prints the name in its
// messages; without it a failure would show the raw bytes of the struct.
void PrintTo(const RoomCase& room, std::ostream* out) { *out << room.name; }

class ItemContainerRoom : public ::testing::TestWithParam<RoomCase> {};

TEST_P(ItemContainerRoom, AnswersAndRaisesTheFullEventExactlyWhenTheUnitsDoNotFit) {
  GameWorld world;
  TestContainer& chest = world.AddContainerHolding(GetParam().layout);
  Heard full(chest.OnInventoryFull);

  EXPECT_EQ(chest.IsCanItemAdd(&world.items.wood, GetParam().delta), GetParam().fits);
  EXPECT_EQ(full.Count(), GetParam().fits ? 0u : 1u);
  // The check is only a question: the layout has to be the same after a yes and after a no.
  EXPECT_EQ(Contents(chest), GetParam().layout);
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemContainerRoom, ::testing::ValuesIn(kRoomCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each stack of 15 has room for 5, so the check finds no single stack for 8 units, yet the add
// puts 5 on slot 0 and 3 on slot 1. A refusal therefore does not tell that an add would drop
// units.
TEST(ItemContainerRoom, AnAddPlacesEveryUnitThatTheCheckRefusedAcrossTwoStacksWithRoom) {
  GameWorld world;
  TestContainer& chest = world.AddContainerHolding({"Wood:15", "Wood:15"});
  ASSERT_FALSE(chest.IsCanItemAdd(&world.items.wood, 8));

  chest.ItemAdd(&world.items.wood, 8);
  EXPECT_EQ(Contents(chest), (Slots{"Wood:20", "Wood:18"}));
}

TEST(ItemContainerRoom, TheRoomLeftCountsOnlyStacksOfTheItemAndNoEmptySlot) {
  GameWorld world;
  TestContainer& chest = world.AddContainerHolding({"Wood:15", "", "Wood:18", "Stone:5"});
  // The stack of 15 has room for 5 and the stack of 18 for 2. The empty slot could hold 20 more
  // but is not counted, which is also why Berry, without a stack of its own, gets 0.
  EXPECT_EQ(chest.AddCountCheck(&world.items.wood), 7);
  EXPECT_EQ(chest.AddCountCheck(&world.items.berry), 0);
}

// --- ItemAdd ----------------------------------------------------------------------------------

struct AddCase {
  const char* name;
  Slots layout;
  int delta;
  Slots after;
  // In the order of the reports, which follows the filling and not the slot numbers.
  std::vector<int> newItemSlots;
};

// Stacks of the item are topped up in slot order before empty slots are used in slot order. With
// 25 Wood on an empty slot, a stack of 18 and another empty slot, slot 1 takes 2, slot 0 takes 20
// and slot 2 the last 3, hence the reports 1, 0, 2. With 5 Wood and room for only 2, the other 3
// are lost.
const AddCase kAddCases[] = {
    // The full stack only passes the units on, so it hears nothing.
    {"PastAFullStackIntoTheNextOne", {"Wood:20", "Wood:10"}, 7, {"Wood:20", "Wood:17"}, {1}},
    // Once some units were placed, a full stack passed on the way is reported too.
    {"ToppingUpThenPastAFullStackIntoAnEmptySlot",
     {"Wood:18", "Wood:20", ""},
     5,
     {"Wood:20", "Wood:20", "Wood:3"},
     {0, 1, 2}},
    {"ExistingStacksBeforeEmptySlots", {"", "Wood:18", ""}, 25, {"Wood:20", "Wood:20", "Wood:3"}, {1, 0, 2}},
    {"AnEmptySlotFilledToTheMaximumThenTheNext",
     {"", "Stone:4", ""},
     30,
     {"Wood:20", "Stone:4", "Wood:10"},
     {0, 2}},
    {"UnitsBeyondAllRoomAreDropped", {"Wood:18", "Stone:3"}, 5, {"Wood:20", "Stone:3"}, {0}},
};

void PrintTo(const AddCase& add, std::ostream* out) { *out << add.name; }

class ItemContainerAdd : public ::testing::TestWithParam<AddCase> {};

TEST_P(ItemContainerAdd, FillsStacksOfTheItemFirstAndReportsEachSlotThatReceived) {
  GameWorld world;
  TestContainer& chest = world.AddContainerHolding(GetParam().layout);
  Heard<int> newItem(chest.OnNewItem);
  // Taken after the layout is laid, so that only the updates caused by the add are compared.
  const int updatesBefore = chest.displayUpdates;

  chest.ItemAdd(&world.items.wood, GetParam().delta);

  EXPECT_EQ(Contents(chest), GetParam().after);
  EXPECT_EQ(newItem.Values(), GetParam().newItemSlots);
  // One update covers the whole add, however many slots received units.
  EXPECT_EQ(chest.displayUpdates - updatesBefore, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemContainerAdd, ::testing::ValuesIn(kAddCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- ItemTake ---------------------------------------------------------------------------------

struct TakeCase {
  const char* name;
  Slots layout;
  // May be more than the container holds; the take then ends once no stack of the item is left.
  int count;
  Slots after;
};

// Taking 4 from stacks of 5 and 3 uses up the 3 in slot 2 and then one unit of slot 0, which keeps
// 4. Taking 2 from two stacks of 3 touches slot 0 alone. Stone is passed over throughout.
const TakeCase kTakeCases[] = {
    {"TheSmallestStackFirst", {"Wood:5", "", "Wood:3"}, 4, {"Wood:4", "", ""}},
    {"TiesGoToTheLowerSlot", {"Wood:3", "Wood:3"}, 2, {"Wood:1", "Wood:3"}},
    {"ASlotEmptiesWhenItsCountReachesZero", {"Wood:3", "Stone:2"}, 3, {"", "Stone:2"}},
    {"MoreThanHeldTakesAllThereIs", {"Wood:3", "Stone:2", "Wood:1"}, 9, {"", "Stone:2", ""}},
};

void PrintTo(const TakeCase& take, std::ostream* out) { *out << take.name; }

class ItemContainerTake : public ::testing::TestWithParam<TakeCase> {};

TEST_P(ItemContainerTake, DrawsFromTheSmallestStacksOfTheItem) {
  GameWorld world;
  TestContainer& chest = world.AddContainerHolding(GetParam().layout);
  chest.ItemTake(&world.items.wood, GetParam().count);
  EXPECT_EQ(Contents(chest), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemContainerTake, ::testing::ValuesIn(kTakeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ItemContainerTake, TakingTheLargestStackDrawsSmallestFirstSoTheRestStaysWhereTheLargestWas) {
  GameWorld world;
  TestContainer& chest = world.AddContainerHolding({"Wood:5", "Wood:20"});

  // The largest stack only sets the amount, 20. The units are then drawn by the usual rule, 5 from
  // slot 0 and 15 from slot 1, so slot 0 is the one that empties.
  const InventoryItem taken = chest.ItemTakeMaxStack(&world.items.wood, true);

  EXPECT_EQ(taken.ItemData, &world.items.wood);
  EXPECT_EQ(taken.Count, 20);
  EXPECT_EQ(Contents(chest), (Slots{"", "Wood:5"}));
}

TEST(ItemContainerTake, AskingForTheLargestStackWithoutTakingOrOfAnItemNotHeldChangesNothing) {
  GameWorld world;
  TestContainer& chest = world.AddContainerHolding({"Wood:5", "Wood:20"});
  const int updatesBefore = chest.displayUpdates;

  EXPECT_EQ(chest.ItemTakeMaxStack(&world.items.wood, false).Count, 20);
  // An item that is not held still gives a result that names the item, with a count of 0, so it is
  // the count that tells whether something was taken.
  const InventoryItem none = chest.ItemTakeMaxStack(&world.items.stone, true);
  EXPECT_EQ(none.ItemData, &world.items.stone);
  EXPECT_EQ(none.Count, 0);

  EXPECT_EQ(Contents(chest), (Slots{"Wood:5", "Wood:20"}));
  EXPECT_EQ(chest.displayUpdates, updatesBefore);
}

// --- IsCanItemsAdd ----------------------------------------------------------------------------

TEST(ItemContainerTrial, AnEntryThatFitsAnswersYesAndTheTakeBackDrawsFromTheSmallestStack) {
  GameWorld world;
  TestContainer& chest = world.AddContainerHolding({"Wood:18", "Wood:3"});
  // The trial really adds the entry and then takes it back. Slot 0 grows from 18 to 20 and slot 1
  // from 3 to 6, and the take back draws all 5 from the smaller stack, 6 down to 1. The total is
  // still 21, but units have moved, so a caller must not count on finding the old layout.
  EXPECT_TRUE(chest.IsCanItemsAdd({{&world.items.wood, 5}}));
  EXPECT_EQ(Contents(chest), (Slots{"Wood:20", "Wood:1"}));
}

TEST(ItemContainerTrial, EachEntryMeetsOnlyTheRoomThatEarlierEntriesLeft) {
  GameWorld world;
  TestContainer& chest = world.AddContainerHolding({"", "Stone:20"});
  Heard full(chest.OnInventoryFull);

  // In the trial Wood takes the only empty slot, so Berry finds no room and the list is refused.
  // The Wood is then taken back, which empties slot 0 again.
  EXPECT_FALSE(chest.IsCanItemsAdd({{&world.items.wood, 15}, {&world.items.berry, 10}}));
  EXPECT_EQ(full.Count(), 1u);
  EXPECT_EQ(Contents(chest), (Slots{"", "Stone:20"}));
  EXPECT_TRUE(chest.IsCanItemAdd(&world.items.berry, 10)) << "alone the second entry fits";
}

TEST(ItemContainerTrial, AnEmptyListFitsEvenAFullContainer) {
  GameWorld world;
  TestContainer& chest = world.AddContainerHolding({"Wood:20"});
  Heard full(chest.OnInventoryFull);
  // Without entries there is nothing to refuse, so the full event stays silent although no unit
  // would fit.
  EXPECT_TRUE(chest.IsCanItemsAdd({}));
  EXPECT_EQ(full.Count(), 0u);
  EXPECT_EQ(Contents(chest), (Slots{"Wood:20"}));
}

TEST(ItemContainerTrial, EveryItemsTotalIsRestoredWhetherOrNotTheListFits) {
  for (const bool withBerries : {false, true}) {
    SCOPED_TRACE(withBerries ? "a last entry that does not fit" : "a list that fits");
    GameWorld world;
    TestContainer& chest = world.AddContainerHolding({"Wood:7", "Stone:19", "", "Wood:12"});
    // In the trial 10 Wood bring slot 0 to 17, 3 Stone fill slot 1 and put 2 in slot 2, and 4 Wood
    // bring slot 0 to 20 and slot 3 to 13. No slot is empty by then, so the berries of the second
    // round are refused.
    std::vector<InventoryItem> entries = {
        {&world.items.wood, 10}, {&world.items.stone, 3}, {&world.items.wood, 4}};
    if (withBerries) entries.emplace_back(&world.items.berry, 5);

    EXPECT_EQ(chest.IsCanItemsAdd(entries), !withBerries);

    // Totals are compared and not layouts, because a trial may shift units between stacks. Wood
    // starts with 7 + 12 = 19.
    EXPECT_EQ(Total(chest, world.items.wood), 19);
    EXPECT_EQ(Total(chest, world.items.stone), 19);
    EXPECT_EQ(Total(chest, world.items.berry), 0);
  }
}

TEST(ItemContainerTrial, EveryTrialWriteIsOneBatchAndTheStoreEndsAtTheRestoredState) {
  const struct {
    const char* name;
    std::vector<std::pair<const char*, int>> entries;
    bool fits;
    // Expected store calls in order. Adding 5 Wood to 18 and 3 writes 20 and 6, and the take back
    // 20 and 1. In the other trial 2 Wood give 20 and 3, then 20 and 1, while the refused Stone
    // writes nothing.
    std::vector<std::string> journal;
  } trials[] = {
      {"one entry that fits",
       {{"Wood", 5}},
       true,
       {"begin", "set chest=20,6,Wood,Wood", "set chest=20,1,Wood,Wood", "end"}},
      {"a second entry that does not fit",
       {{"Wood", 2}, {"Stone", 1}},
       false,
       {"begin", "set chest=20,3,Wood,Wood", "set chest=20,1,Wood,Wood", "end"}},
  };
  for (const auto& trial : trials) {
    SCOPED_TRACE(trial.name);
    GameWorld world;
    world.store.SetText("chest", "18,3,Wood,Wood");
    TestContainer& chest = world.AddContainer(2);
    world.Frame();
    world.store.journal.clear();
    std::vector<InventoryItem> entries;
    for (const auto& [name, count] : trial.entries) entries.emplace_back(world.items.Find(name), count);

    EXPECT_EQ(chest.IsCanItemsAdd(entries), trial.fits);

    EXPECT_EQ(world.store.journal, trial.journal);
    EXPECT_EQ(world.store.GetText("chest"), "20,1,Wood,Wood");
    EXPECT_EQ(Contents(chest), (Slots{"Wood:20", "Wood:1"}));
  }
}

// --- Slot operations --------------------------------------------------------------------------

class ItemContainerSlot : public ::testing::Test {
 protected:
  // The container already exists when this runs, but it reads the store only in its first frame,
  // so the text set here still reaches it. Clearing the journal comes last, so that a test sees
  // its own writes alone.
  void SetUp() override {
    world.store.SetText("chest", "5,Wood");
    world.Frame();
    world.store.journal.clear();
  }

  // Has to stay declared before chest, whose initializer calls into it: members are initialized in
  // the order of their declaration.
  GameWorld world;
  TestContainer& chest = world.AddContainer(3);
};

TEST_F(ItemContainerSlot, FillingASlotReportsItButNeitherSavesNorUpdates) {
  Heard<int> newItem(chest.OnNewItem);
  const int updatesBefore = chest.displayUpdates;

  // The store still lists only the Wood after this call, so a stack placed by FillSlot alone would
  // not survive a restart.
  chest.FillSlot(2, std::make_shared<InventoryItem>(&world.items.stone, 4));

  EXPECT_EQ(Contents(chest), (Slots{"Wood:5", "", "Stone:4"}));
  EXPECT_EQ(newItem.Values(), std::vector<int>{2});
  EXPECT_TRUE(world.store.journal.empty());
  EXPECT_EQ(chest.displayUpdates, updatesBefore);
}

TEST_F(ItemContainerSlot, FillingASlotThatDoesNotExistWritesOneErrorAndChangesNothing) {
  Heard<int> newItem(chest.OnNewItem);
  engine::Log::Capture log;

  // Three slots have the indexes 0 to 2, so 3 is the first past the end and -1 the first before
  // the start.
  chest.FillSlot(3, std::make_shared<InventoryItem>(&world.items.stone, 4));
  chest.FillSlot(-1, std::make_shared<InventoryItem>(&world.items.stone, 4));

  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_EQ(Contents(chest), (Slots{"Wood:5", "", ""}));
  EXPECT_EQ(newItem.Count(), 0u);
}

TEST_F(ItemContainerSlot, DeletingAStackTheContainerDoesNotHoldChangesAndWritesNothing) {
  const int updatesBefore = chest.displayUpdates;
  // Equal in item and count, but another stack object.
  chest.DeleteCell(std::make_shared<InventoryItem>(&world.items.wood, 5));
  // Empty slots hold null as well, so a null argument must not be taken for a match with one of
  // them.
  chest.DeleteCell(nullptr);

  EXPECT_EQ(Contents(chest), (Slots{"Wood:5", "", ""}));
  EXPECT_EQ(chest.displayUpdates, updatesBefore);
  EXPECT_TRUE(world.store.journal.empty());
}

TEST_F(ItemContainerSlot, DeletingAHeldStackEmptiesItsSlotAndSaves) {
  chest.DeleteCell(chest.items[0]);
  EXPECT_EQ(Contents(chest), (Slots{"", "", ""}));
  // With its last stack gone, the container deletes its key and does not store a list without
  // entries.
  EXPECT_EQ(world.store.journal, std::vector<std::string>{"delete chest"});
}

TEST_F(ItemContainerSlot, TakingFromASlotLowersThatVeryStackAndEmptiesItAtZero) {
  chest.ItemAdd(&world.items.wood, 18);
  ASSERT_EQ(Contents(chest), (Slots{"Wood:20", "Wood:3", ""}));
  // Keeps hold of the stack object itself, so the count read through it after the call shows that
  // the object was changed and not replaced.
  const game::Stack larger = chest.items[0];

  // ItemTake would draw these 2 units from the smaller stack in slot 1; naming the stack bypasses
  // that rule.
  chest.TakeFromSlot(larger, 2);
  EXPECT_EQ(larger->Count, 18);
  EXPECT_EQ(Contents(chest), (Slots{"Wood:18", "Wood:3", ""}));

  chest.TakeFromSlot(chest.items[1], 3);
  EXPECT_EQ(Contents(chest), (Slots{"Wood:18", "", ""}));
  EXPECT_EQ(world.store.GetText("chest"), "18,Wood");
}

TEST_F(ItemContainerSlot, AddingSlotsStoresTheCountAndPacksTheStacksIntoTheLowestSlots) {
  chest.ItemAdd(&world.items.stone, 3);
  chest.ItemAdd(&world.items.berry, 2);
  chest.ItemTake(&world.items.stone, 3);
  ASSERT_EQ(Contents(chest), (Slots{"Wood:5", "", "Berry:2"}));

  // Closes the gap in slot 1 by moving Berry down from slot 2; the free slots all end up behind
  // the stacks.
  chest.AddSlots(2);

  EXPECT_EQ(chest.Slots(), 5);
  EXPECT_EQ(world.store.GetInt("chestslots"), 5);
  EXPECT_EQ(Contents(chest), (Slots{"Wood:5", "Berry:2", "", "", ""}));
}

// --- Saving -----------------------------------------------------------------------------------

TEST(SavedContainer, EveryChangeWritesTheCountsThenTheNamesInSlotOrder) {
  GameWorld world;
  TestContainer& chest = world.AddContainer(5);
  world.Frame();
  world.Lay(chest, {"Wood:13", "", "", "", "Stone:3"});
  world.store.journal.clear();

  chest.ItemTake(&world.items.wood, 1);
  chest.ItemAdd(&world.items.stone, 1);

  // Each change writes the whole list again in one call. The three empty slots between the stacks
  // leave no trace in the text, so slot positions are not part of what is saved.
  EXPECT_EQ(world.store.journal,
            (std::vector<std::string>{"set chest=12,3,Wood,Stone", "set chest=12,4,Wood,Stone"}));
}

TEST(SavedContainer, TakingTheLastStackDeletesTheKey) {
  GameWorld world;
  world.store.SetText("chest", "4,Wood");
  TestContainer& chest = world.AddContainer(2);
  world.Frame();

  chest.ItemTake(&world.items.wood, 4);

  EXPECT_FALSE(world.store.HasKey("chest"));
}

TEST(SavedContainer, StacksComeBackInTheLowestSlotsAfterARestart) {
  GameWorld world;
  TestContainer& before = world.AddContainer(4);
  world.Frame();
  for (const char* name : {"Wood", "Stone", "Berry", "Shell"}) before.ItemAdd(world.items.Find(name), 2);
  before.ItemTake(&world.items.wood, 2);
  before.ItemTake(&world.items.berry, 2);
  ASSERT_EQ(Contents(before), (Slots{"", "Stone:2", "", "Shell:2"}));

  world.Restart();
  TestContainer& after = world.AddContainer(4);
  world.Frame();

  // Only the two stacks were stored, without their gaps, so loading puts them in slots 0 and 1.
  EXPECT_EQ(Contents(after), (Slots{"Stone:2", "Shell:2", "", ""}));
}

TEST(SavedContainer, OnlyAStoredSlotCountAboveZeroReplacesTheScenes) {
  const struct {
    const char* name;
    // Tells a missing key from a stored 0, which the value alone could not.
    bool stored;
    int value;
    int slots;
  } cases[] = {
      {"nothing stored", false, 0, 4}, {"zero", true, 0, 4}, {"negative", true, -2, 4}, {"six", true, 6, 6}};
  for (const auto& stored : cases) {
    SCOPED_TRACE(stored.name);
    GameWorld world;
    if (stored.stored) world.store.SetInt("chestslots", stored.value);
    TestContainer& chest = world.AddContainer(4);
    world.Frame();
    EXPECT_EQ(chest.Slots(), stored.slots);
    EXPECT_EQ(chest.items.size(), static_cast<std::size_t>(stored.slots));
  }
}

TEST(SavedContainer, AContainerThatIsNotSavedNeitherReadsNorWritesTheStore) {
  GameWorld world;
  // Stands under the container's own key, so a read of the store would show up as Wood in the
  // layout below.
  world.store.SetText("chest", "4,Wood");
  world.store.journal.clear();
  TestContainer& chest = world.AddContainer(2, "chest", false);
  world.Frame();

  chest.ItemAdd(&world.items.stone, 3);
  chest.ItemTake(&world.items.stone, 1);

  EXPECT_EQ(Contents(chest), (Slots{"Stone:2", ""}));
  EXPECT_TRUE(world.store.journal.empty());
}

TEST(SavedContainer, AStackDroppedIntoAnotherSavedContainerMovesInOneChange) {
  GameWorld world;
  world.store.SetText("chest", "7,Shell");
  TestContainer& chest = world.AddContainer(2);
  TestContainer& shelf = world.AddContainer(2, "shelf");
  world.Frame();
  world.store.journal.clear();

  game::PutOnSlot(world.AddViewOf(shelf, 1), world.AddViewOf(chest, 0));

  EXPECT_EQ(Contents(shelf), (Slots{"", "Shell:7"}));
  EXPECT_EQ(world.store.journal,
            (std::vector<std::string>{"begin", "delete chest", "set shelf=7,Shell", "delete chest", "end"}));
}

TEST(SavedContainer, ReadingAtTheLaunchWritesNothingBack) {
  GameWorld world;
  // A count of 25 is above the limit of 20, so the stack is cut to 20; the other 5 do not go on to
  // slot 1, and the stored text keeps its 25.
  world.store.SetText("chest", "25,Wood");
  world.store.journal.clear();
  TestContainer& chest = world.AddContainer(2);
  world.Frame();

  EXPECT_EQ(Contents(chest), (Slots{"Wood:20", ""}));
  EXPECT_TRUE(world.store.journal.empty());
  EXPECT_EQ(world.store.GetText("chest"), "25,Wood");
}

// Counts from the ends of the int range never wrap round into a wrong answer or a negative stack.
TEST(ItemContainerSaturation, TheLargestCountsNeitherFitWronglyNorWrapRound) {
  GameWorld world;
  TestContainer& chest = world.AddContainerHolding({"Wood:5", "Stone:20"});

  EXPECT_FALSE(chest.IsCanItemAdd(&world.items.wood, std::numeric_limits<int>::max()));
  EXPECT_TRUE(chest.IsCanItemAdd(&world.items.wood, std::numeric_limits<int>::min()));
  // Slot 0 has room for 15, which are placed, and the rest is dropped.
  chest.ItemAdd(&world.items.wood, std::numeric_limits<int>::max());
  EXPECT_EQ(Contents(chest), (Slots{"Wood:20", "Stone:20"}));

  // Taking a negative number adds. 20 minus the smallest int would be 2147483668, more than an int
  // holds, so the count stops at 2147483647. Taking that same number afterwards brings it to
  // exactly 0 and empties the slot.
  chest.TakeFromSlot(chest.items[0], std::numeric_limits<int>::min());
  EXPECT_EQ(chest.items[0]->Count, std::numeric_limits<int>::max());
  chest.TakeFromSlot(chest.items[0], std::numeric_limits<int>::max());
  EXPECT_EQ(Contents(chest), (Slots{"", "Stone:20"}));
}

}  // namespace
}  // namespace game_test
