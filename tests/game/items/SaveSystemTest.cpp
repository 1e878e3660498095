#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

Slots Loaded(GameWorld& world, const std::string& key) {
  Slots stacks;
  for (const game::InventoryItem& stack : world.Saves().LoadItems(key))
    stacks.push_back(stack.ItemData->Name + ":" + std::to_string(stack.Count));
  return stacks;
}

TEST(SaveSystemItems, NamesNotAmongTheKnownItemsAreSkippedWithTheirCounts) {
  GameWorld world;
  world.store.SetText("chest", "1,2,3,Wood,Driftwood,Stone");
  engine::Log::Capture log;
  EXPECT_EQ(Loaded(world, "chest"), (Slots{"Wood:1", "Stone:3"}));
  EXPECT_TRUE(log.Errors().empty());
}

TEST(SaveSystemItems, NamesMatchOnlyWithTheSameCase) {
  GameWorld world;
  world.store.SetText("chest", "5,4,wood,Wood");
  EXPECT_EQ(Loaded(world, "chest"), (Slots{"Wood:4"}));
}

TEST(SaveSystemItems, AnAbsentKeyLoadsNothingAndWritesNoError) {
  GameWorld world;
  engine::Log::Capture log;
  EXPECT_TRUE(Loaded(world, "chest").empty());
  EXPECT_TRUE(log.Lines().empty());
}

TEST(SaveSystemItems, ASavedListLoadsBackTheSameStacksInOrder) {
  GameWorld world;
  world.Saves().SaveInventoryItems({std::make_shared<game::InventoryItem>(&world.items.shell, 12), nullptr,
                                    std::make_shared<game::InventoryItem>(&world.items.axe, 3)},
                                   "chest");
  EXPECT_EQ(world.store.GetText("chest"), "12,3,Shell,Axe");
  EXPECT_EQ(Loaded(world, "chest"), (Slots{"Shell:12", "Axe:3"}));
}

struct DamageCase {
  const char* name;
  const char* text;
  Slots loaded;
};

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
};

void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }

class SaveSystemDamagedList : public ::testing::TestWithParam<DamageCase> {};

TEST_P(SaveSystemDamagedList, LoadsTheWellFormedStacksAndWritesOneErrorNamingTheKey) {
  GameWorld world;
  world.store.SetText("chest_3", GetParam().text);
  engine::Log::Capture log;

  EXPECT_EQ(Loaded(world, "chest_3"), GetParam().loaded);

  const std::vector<std::string> errors = log.Errors();
  ASSERT_EQ(errors.size(), 1u);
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
  EXPECT_FALSE(world.Saves().IsIslandOpened(5));

  world.Saves().OpenIsland(5);
  EXPECT_TRUE(world.Saves().IsIslandOpened(5));
}

TEST(SaveSystemFlags, ASkinIsBoughtForAnyStoredValueOtherThanZero) {
  GameWorld world;
  const struct {
    int index;
    int stored;
    bool bought;
  } skins[] = {{1, 1, true}, {2, -1, true}, {3, 7, true}, {4, 0, false}};
  for (const auto& skin : skins) world.store.SetInt("skin" + std::to_string(skin.index), skin.stored);
  for (const auto& skin : skins) EXPECT_EQ(world.Saves().IsSkinBuyed(skin.index), skin.bought) << skin.stored;
  EXPECT_FALSE(world.Saves().IsSkinBuyed(5));
}

TEST(SaveSystemFlags, AFreshKeyHasNoSlotsAndAStoredCountReadsBack) {
  GameWorld world;
  EXPECT_EQ(world.Saves().GetSlots("chest"), 0);
  world.Saves().SetSlots("chest", 8);
  EXPECT_EQ(world.Saves().GetSlots("chest"), 8);
  EXPECT_EQ(world.store.GetInt("chestslots"), 8);
}

TEST(SaveSystemFlags, PassingATutorialStepLogsItAndMarksOnlyThatStep) {
  GameWorld world;
  engine::Log::Capture log;

  world.Saves().TuttorialStepPass(3);

  EXPECT_EQ(log.Infos(), std::vector<std::string>{"Passed3"});
  EXPECT_EQ(world.store.journal, std::vector<std::string>{"set Tuttorial3=1"});
  EXPECT_TRUE(world.Saves().IsTuttorialStepPassed(3));
  EXPECT_FALSE(world.Saves().IsTuttorialStepPassed(4));
}

TEST(SaveSystemSingleton, ASecondSaveSystemRemovesItselfAndTheFirstStays) {
  GameWorld world;
  game::SaveSystem* first = game::SaveSystem::Instance;
  ASSERT_EQ(first, &world.Saves());

  engine::SceneObject& other = world.Scene().CreateObject("OtherSaveSystem");
  other.Add<game::SaveSystem>();
  world.Frame();

  EXPECT_EQ(game::SaveSystem::Instance, first);
  EXPECT_EQ(other.Get<game::SaveSystem>(), nullptr);
}

TEST(SaveSystemSingleton, TheInstanceLetsGoWhenItsSceneEnds) {
  {
    GameWorld world;
    ASSERT_NE(game::SaveSystem::Instance, nullptr);
  }
  EXPECT_EQ(game::SaveSystem::Instance, nullptr);
}

}  // namespace
}  // namespace game_test
