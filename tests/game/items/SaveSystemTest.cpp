/*
 * Checks how item lists, slot counts, indexes and flags are read back from the store, above all
 * when the stored value is damaged. A typical test puts a raw value into the store, starts
 * capturing the log, reads through the save system and compares both the result and the number of
 * errors. An absent key gives a default without an error, whereas a damaged value gives a usable
 * reading plus an error that names its key, and the stored value stays as it was. The last tests
 * cover the single instance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

// Writes loaded stacks in the same form as the tables. A loaded list knows no slots, so there are
// no entries for empty ones. The item of each stack is read without a check, which relies on
// LoadItems leaving out names it does not know.
Slots Loaded(GameWorld& world, const std::string& key) {
  Slots stacks;
  for (const game::InventoryItem& stack : world.Saves().LoadItems(key))
    stacks.push_back(stack.ItemData->Name + ":" + std::to_string(stack.Count));
  return stacks;
}

TEST(SaveSystemItems, AnAbsentKeyLoadsNothingAndWritesNoError) {
  GameWorld world;
  engine::Log::Capture log;
  EXPECT_TRUE(Loaded(world, "chest").empty());
  EXPECT_TRUE(log.Lines().empty());
}

TEST(SaveSystemItems, ASavedListLoadsBackTheSameStacksInOrder) {
  GameWorld world;
  // The null is an empty slot between two stacks. It is skipped, so the text holds two counts and
  // two names and the list comes back without a gap.
  world.Saves().SaveInventoryItems({std::make_shared<game::InventoryItem>(&world.items.shell, 9), nullptr,
                                    std::make_shared<game::InventoryItem>(&world.items.axe, 3)},
                                   "chest");
  EXPECT_EQ(world.store.GetText("chest"), "9,3,Shell,Axe");
  EXPECT_EQ(Loaded(world, "chest"), (Slots{"Shell:9", "Axe:3"}));
}

struct DamageCase {
  const char* name;
  const char* text;
  Slots loaded;
};

// The results follow from splitting the text at its commas and halving the list, counts before
// names, with a last part left over when the number is odd. In the final row x belongs to Wood, 0
// to Stone and 31 to Shell: the first two are dropped, the third is cut to Shell's limit of 10,
// and Grog is left over. Bad entries do not shift the pairing of the others.
const DamageCase kDamageCases[] = {
    {"AnExtraName", "12,Wood,Stone", {"Wood:12"}},
    {"ATrailingComma", "5,Wood,", {"Wood:5"}},
    {"ALoneCount", "7", {}},
    {"AnEmptyText", "", {}},
    {"ALetterForACount", "x,3,Wood,Stone", {"Stone:3"}},
    {"AnEmptyCount", "5,,Wood,Stone", {"Wood:5"}},
    {"AFractionalCount", "2.5,4,Wood,Stone", {"Stone:4"}},
    {"ACountBeyondTheIntRange", "99999999999,4,Wood,Stone", {"Stone:4"}},
    {"ASpaceBeforeACount", " 5,Wood", {}},
    {"NamesOnly", "Wood,Stone", {}},
    {"AnOddListWithALetterCount", "x,Wood,Stone", {}},
    {"ANameNotAmongTheKnownItems", "1,2,3,Wood,Driftwood,Stone", {"Wood:1", "Stone:3"}},
    {"ANameInAnotherLetterCase", "5,4,wood,Wood", {"Wood:4"}},
    {"ANegativeCount", "-5,4,Wood,Stone", {"Stone:4"}},
    {"AStackOfNoUnits", "0,4,Wood,Stone", {"Stone:4"}},
    {"OneUnitAboveTheMaxStack", "21,4,Wood,Stone", {"Wood:20", "Stone:4"}},
    {"TheLargestInt", "2147483647,Axe", {"Axe:10"}},
    {"TheSmallestInt", "-2147483648,Axe", {}},
    {"SeveralFaultsInOneList", "x,0,31,Wood,Stone,Shell,Grog", {"Shell:10"}},
};

void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }

class SaveSystemDamagedList : public ::testing::TestWithParam<DamageCase> {};

TEST_P(SaveSystemDamagedList, LoadsTheWellFormedStacksAndWritesOneErrorNamingTheKey) {
  GameWorld world;
  world.store.SetText("chest_3", GetParam().text);
  engine::Log::Capture log;

  EXPECT_EQ(Loaded(world, "chest_3"), GetParam().loaded);

  const std::vector<std::string> errors = log.Errors();
  // One error for the whole list, even for the row with several faults.
  ASSERT_EQ(errors.size(), 1u);
  // The quotes are part of the search, so a message naming a longer key that merely contains this
  // one would not pass.
  EXPECT_NE(errors[0].find("\"chest_3\""), std::string::npos) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveSystemDamagedList, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveSystemDamagedList, AContainerStartsFromTheWellFormedStacks) {
  GameWorld world;
  world.store.SetText("chest", "x,3,Wood,Stone");
  engine::Log::Capture log;
  TestContainer& chest = world.AddContainer(2);
  world.Frame();
  // The dropped Wood leaves no gap: Stone was second in the text but lands in slot 0.
  EXPECT_EQ(Contents(chest), (Slots{"Stone:3", ""}));
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(SaveSystemFlags, AnIslandIsOpenOnlyForAStoredValueAboveZero) {
  GameWorld world;
  const struct {
    int index;
    int stored;
    bool opened;
  } islands[] = {{1, 1, true}, {2, 3, true}, {3, 0, false}, {4, -1, false}};
  for (const auto& island : islands)
    world.store.SetInt("Island" + std::to_string(island.index), island.stored);
  for (const auto& island : islands)
    EXPECT_EQ(world.Saves().IsIslandOpened(island.index), island.opened) << island.stored;
  // Nothing was stored for island 5, and a missing value reads as closed.
  EXPECT_FALSE(world.Saves().IsIslandOpened(5));

  world.Saves().OpenIsland(5);
  EXPECT_TRUE(world.Saves().IsIslandOpened(5));
}

TEST(SaveSystemFlags, ASkinIsBoughtForAnyStoredValueOtherThanZero) {
  GameWorld world;
  const struct {
    int index;
    int stored;
    // Differs from the islands, where the value has to be above zero: here -1 counts as bought, so
    // the two flags cannot share one test.
    bool bought;
  } skins[] = {{1, 1, true}, {2, -1, true}, {3, 7, true}, {4, 0, false}};
  for (const auto& skin : skins) world.store.SetInt("skin" + std::to_string(skin.index), skin.stored);
  for (const auto& skin : skins) EXPECT_EQ(world.Saves().IsSkinBuyed(skin.index), skin.bought) << skin.stored;
  EXPECT_FALSE(world.Saves().IsSkinBuyed(5));
}

TEST(SaveSystemItems, AListOfTheRightLengthLoadsWithoutAnError) {
  GameWorld world;
  // Wood at 20 and Axe at 10 sit exactly at their limits, so a full stack must pass without an
  // error.
  world.store.SetText("chest", "20,1,10,Wood,Stone,Axe");
  engine::Log::Capture log;
  EXPECT_EQ(Loaded(world, "chest"), (Slots{"Wood:20", "Stone:1", "Axe:10"}));
  EXPECT_TRUE(log.Lines().empty());
}

TEST(SaveSystemItems, ANumberWhereTheListBelongsLoadsNothingWithOneErrorAndStays) {
  GameWorld world;
  // The key exists but holds a number, which unlike a missing key is reported.
  world.store.SetInt("chest", 7);
  engine::Log::Capture log;
  EXPECT_TRUE(Loaded(world, "chest").empty());
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("\"chest\""), std::string::npos) << log.Errors()[0];
  EXPECT_EQ(world.store.GetInt("chest"), 7);
}

// What a stored slot count reads as for a container authored with 8 slots that may grow to 14.
struct SlotCountCase {
  const char* name;
  // Without a value the key is not stored at all, which is a separate case from a stored 0.
  std::optional<int> stored;
  int slots;
  bool error;
};

// The reading always lies from 8 to 14, but only a negative count or one above 14 is an error: 6
// is raised to 8 in silence, while -3 gives 8 and 15 gives 14 with an error each. The smallest int
// is written as a subtraction because 2147483648 by itself does not fit an int.
const SlotCountCase kSlotCountCases[] = {
    {"Absent", std::nullopt, 8, false},      {"Zero", 0, 8, false},
    {"ABoughtCount", 10, 10, false},         {"TheMost", 14, 14, false},
    {"BelowTheScenesStart", 6, 8, false},    {"Negative", -3, 8, true},
    {"OneAboveTheMost", 15, 14, true},       {"TenThousand", 10000, 14, true},
    {"TheLargestInt", 2147483647, 14, true}, {"TheSmallestInt", -2147483647 - 1, 8, true},
};

void PrintTo(const SlotCountCase& c, std::ostream* out) { *out << c.name; }

class SaveSystemSlotCount : public ::testing::TestWithParam<SlotCountCase> {};

TEST_P(SaveSystemSlotCount, IsBoundedToTheScenesStartAndTheMostAndNeverWritten) {
  const SlotCountCase& c = GetParam();
  GameWorld world;
  if (c.stored) world.store.SetInt("chestslots", *c.stored);
  // Drops the entry made by storing the test's own value, so that one found later could only come
  // from GetSlots.
  world.store.journal.clear();
  engine::Log::Capture log;

  EXPECT_EQ(world.Saves().GetSlots("chest", 8, 14), c.slots);

  ASSERT_EQ(log.Errors().size(), c.error ? 1u : 0u);
  if (c.error) {
    EXPECT_NE(log.Errors()[0].find("\"chestslots\""), std::string::npos) << log.Errors()[0];
  }
  EXPECT_TRUE(world.store.journal.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveSystemSlotCount, ::testing::ValuesIn(kSlotCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveSystemSlotCount, ASetCountReadsBackUnderTheContainersSlotsKey) {
  GameWorld world;
  // Writer and reader add the same ending to the container's key, so the two have to change
  // together.
  world.Saves().SetSlots("chest", 12);
  EXPECT_EQ(world.store.GetInt("chestslots"), 12);
  EXPECT_EQ(world.Saves().GetSlots("chest", 8, 14), 12);
}

TEST(SaveSystemIndex, AnIndexOutsideItsListReadsZeroWithOneErrorNamingTheKey) {
  const struct {
    std::optional<int> stored;
    // The list has 4 entries, so 0 to 3 are valid and 4 is the first index outside. A bad index
    // falls back to 0 and not to the nearest valid one.
    int index;
    bool error;
  } cases[] = {
      {std::nullopt, 0, false},  {0, 0, false}, {3, 3, false}, {4, 0, true}, {-1, 0, true}, {9999, 0, true},
      {-2147483647 - 1, 0, true}};
  for (const auto& c : cases) {
    // -7 marks the missing key in the trace; no case stores that value.
    SCOPED_TRACE(c.stored.value_or(-7));
    GameWorld world;
    if (c.stored) world.store.SetInt("Task", *c.stored);
    engine::Log::Capture log;
    EXPECT_EQ(world.Saves().LoadIndex("Task", 4), c.index);
    ASSERT_EQ(log.Errors().size(), c.error ? 1u : 0u);
    if (c.error) {
      EXPECT_NE(log.Errors()[0].find("\"Task\""), std::string::npos);
    }
  }
}

TEST(SaveSystemIndex, LevelsReadUpToTheHighestThatCanBeReached) {
  GameWorld world;
  world.store.SetInt("houseLevel", 3);
  world.store.SetInt("storageSlotsLevel", 2);
  // The argument is the highest level itself and not a length, so a stored 3 is valid for 3,
  // whereas LoadIndex needs 4 to allow an index of 3.
  EXPECT_EQ(world.Saves().HouseLevel(3), 3);
  EXPECT_EQ(world.Saves().GetSlotsLevel("storage", 3), 2);

  world.store.SetInt("houseLevel", 4);
  world.store.SetInt("storageSlotsLevel", -1);
  engine::Log::Capture log;
  // A level of 4 is lowered to the highest, 3, and the -1 read next is raised to 0; each of the
  // two reads adds one error.
  EXPECT_EQ(world.Saves().HouseLevel(3), 3);
  EXPECT_EQ(world.Saves().GetSlotsLevel("storage", 3), 0);
  EXPECT_EQ(log.Errors().size(), 2u);

  // A level past the last one bought reads as the last, not as none bought.
  world.store.SetInt("storageSlotsLevel", 9);
  EXPECT_EQ(world.Saves().GetSlotsLevel("storage", 3), 3);
  EXPECT_EQ(world.store.GetInt("storageSlotsLevel"), 9);
}

TEST(SaveSystemFlags, AFlagOfTheWrongTypeReadsUnsetWithOneErrorAndStays) {
  GameWorld world;
  world.store.SetText("Island1", "yes");
  world.store.SetText("skin2", "bought");
  // A text is of the wrong type even when it looks like a number, so this does not mark the step
  // as passed.
  world.store.SetText("Tuttorial3", "1");
  engine::Log::Capture log;

  EXPECT_FALSE(world.Saves().IsIslandOpened(1));
  EXPECT_FALSE(world.Saves().IsSkinBuyed(2));
  EXPECT_FALSE(world.Saves().IsTuttorialStepPassed(3));
  EXPECT_EQ(world.Saves().Load("Island1"), 0);

  const std::vector<std::string> errors = log.Errors();
  // The fourth error comes from Load, which reads Island1 a second time: a bad value is reported
  // at each of these reads, not just at the first.
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_NE(errors[0].find("\"Island1\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("\"skin2\""), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("\"Tuttorial3\""), std::string::npos) << errors[2];
  EXPECT_EQ(world.store.GetText("Island1"), "yes");
}

TEST(SaveSystemFlags, PassingATutorialStepLogsItAndMarksOnlyThatStep) {
  GameWorld world;
  engine::Log::Capture log;

  world.Saves().TuttorialStepPass(3);

  EXPECT_EQ(log.Debugs(), std::vector<std::string>{"Passed3"});
  // The journal is compared without being cleared first, since the new world has written nothing
  // yet; passing the step must add exactly this one entry.
  EXPECT_EQ(world.store.journal, std::vector<std::string>{"set Tuttorial3=1"});
  EXPECT_TRUE(world.Saves().IsTuttorialStepPassed(3));
  EXPECT_FALSE(world.Saves().IsTuttorialStepPassed(4));
}

TEST(SaveSystemSingleton, ASecondSaveSystemRemovesItselfAndTheFirstStays) {
  GameWorld world;
  game::SaveSystem* first = game::SaveSystem::Instance;
  // GameWorld brings a save system of its own, so the one added below is the second.
  ASSERT_EQ(first, &world.Saves());

  engine::SceneObject& other = world.Scene().CreateObject("OtherSaveSystem");
  other.Add<game::SaveSystem>();
  world.Frame();

  EXPECT_EQ(game::SaveSystem::Instance, first);
  EXPECT_EQ(other.Get<game::SaveSystem>(), nullptr);
}

TEST(SaveSystemSingleton, TheInstanceLetsGoWhenItsSceneEnds) {
  {
    // The inner block ends the world, and its scene with it, before the last check. An instance
    // pointer left behind could make the next world's save system take itself for a second one.
    GameWorld world;
    ASSERT_NE(game::SaveSystem::Instance, nullptr);
  }
  EXPECT_EQ(game::SaveSystem::Instance, nullptr);
}

}  // namespace
}  // namespace game_test
