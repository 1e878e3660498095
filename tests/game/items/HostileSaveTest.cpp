#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "game/character/EnergyManager.h"
#include "game/interact/TakedInteractable.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using Stored = std::variant<int, std::string>;

// A launch of a saved game: the bag (8 slots that may grow to 14, under "inv") and the energy bar
// (maximum 100), over a store that already holds a sound save (energy 40, four stones in the bag,
// 10 bought slots, an island opened) with one key replaced by a hostile value.
class SavedGame {
 public:
  static constexpr int kEnergy = 40;

  explicit SavedGame(std::optional<std::pair<std::string, Stored>> hostile = std::nullopt) {
    Put(world.store, "energy", kEnergy);
    Put(world.store, "inv", std::string("4,Stone"));
    Put(world.store, "invslots", 10);
    Put(world.store, "Island1", 1);
    if (hostile)
      std::visit([&](const auto& value) { Put(world.store, hostile->first, value); }, hostile->second);
    world.store.journal.clear();
    bag = &world.AddInventory(8, 14);
    energy = &world.Scene().CreateObject("Energy").Add<game::EnergyManager>();
  }

  // Every stack of the bag, empty slots left out.
  Slots Stacks() const {
    Slots stacks;
    for (const std::string& slot : Contents(*bag))
      if (!slot.empty()) stacks.push_back(slot);
    return stacks;
  }
  Stored Held(const std::string& key) {
    if (world.store.GetText(key).empty()) return world.store.GetInt(key);
    return world.store.GetText(key);
  }

  GameWorld world;
  TestInventory* bag = nullptr;
  game::EnergyManager* energy = nullptr;
};

struct HostileCase {
  const char* name;
  const char* key;
  Stored stored;
  // What the game starts with; the other keys keep the sound save's values.
  int energy;
  Slots stacks;
  int slots;
};

const Slots kStones = {"Stone:4"};
// Two stacks more than the 10 slots the sound save gives the bag.
const std::string kTwelveStacks =
    "1,2,3,4,5,6,7,8,9,10,11,12,Stone,Stone,Stone,Stone,Stone,Stone,Stone,Stone,Stone,Stone,Stone,Stone";
const Slots kTwelveStones = {"Stone:1", "Stone:2", "Stone:3", "Stone:4",  "Stone:5",  "Stone:6",
                             "Stone:7", "Stone:8", "Stone:9", "Stone:10", "Stone:11", "Stone:12"};
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

const HostileCase kHostileCases[] = {
    {"EnergyTheSmallestInt", "energy", kMin, 0, kStones, 10},
    {"EnergyNegative", "energy", -100, 0, kStones, 10},
    {"EnergyOneAboveTheMaximum", "energy", 101, 100, kStones, 10},
    {"EnergyAsText", "energy", std::string("ninety"), 100, kStones, 10},
    {"ANegativeStack", "inv", std::string("-5,4,Wood,Stone"), 40, kStones, 10},
    {"AStackOfNoUnits", "inv", std::string("0,4,Wood,Stone"), 40, kStones, 10},
    {"AStackOneAboveItsMaxStack", "inv", std::string("21,4,Wood,Stone"), 40, {"Wood:20", "Stone:4"}, 10},
    {"AStackOfTheLargestInt", "inv", std::string("2147483647,4,Axe,Stone"), 40, {"Axe:10", "Stone:4"}, 10},
    {"AnUnknownItem", "inv", std::string("3,4,Driftwood,Stone"), 40, kStones, 10},
    {"ANumberForTheBag", "inv", 7, 40, {}, 10},
    {"SlotsTheLargestInt", "invslots", kMax, 40, kStones, 14},
    {"SlotsTenThousand", "invslots", 10000, 40, kStones, 14},
    {"SlotsNegative", "invslots", -3, 40, kStones, 8},
    {"SlotsAsText", "invslots", std::string("many"), 40, kStones, 8},
    {"MoreStacksThanSlots", "inv", kTwelveStacks, 40, kTwelveStones, 10},
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

class HostileSave : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileSave, TheGameStartsWithThatKeyBoundedOneErrorNamingItAndNothingElseLostOrWritten) {
  const HostileCase& c = GetParam();
  SavedGame game(std::make_pair(std::string(c.key), c.stored));
  engine::Log::Capture log;

  game.world.Frame();
  game.world.Frame();

  EXPECT_EQ(game.energy->currentEnergy, c.energy);
  EXPECT_EQ(game.Stacks(), c.stacks);
  EXPECT_EQ(game.bag->Slots(), c.slots);
  EXPECT_EQ(game.bag->GetUIItems().size(), static_cast<std::size_t>(c.slots));
  EXPECT_TRUE(game.world.Saves().IsIslandOpened(1));
  const std::vector<std::string> errors = log.Errors();
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("\"" + std::string(c.key) + "\""), std::string::npos) << errors[0];
  EXPECT_EQ(game.world.store.journal, std::vector<std::string>{}) << "reading wrote the store";
  EXPECT_EQ(game.Held(c.key), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileSave, ::testing::ValuesIn(kHostileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostileSave, ASoundSaveStartsWithoutAnErrorOrAWrite) {
  SavedGame game;
  engine::Log::Capture log;
  game.world.Frame();

  EXPECT_EQ(game.energy->currentEnergy, SavedGame::kEnergy);
  EXPECT_EQ(game.Stacks(), kStones);
  EXPECT_EQ(game.bag->Slots(), 10);
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_TRUE(game.world.store.journal.empty());
}

TEST(HostileSave, StacksPastTheLastSlotAreCountedOnceAndKeptForTheNextSave) {
  SavedGame game(std::make_pair(std::string("inv"), Stored(kTwelveStacks)));
  engine::Log::Capture log;
  game.world.Frame();
  game.bag->AddSlots(1);

  ASSERT_EQ(log.Errors().size(), 1u) << ::testing::PrintToString(log.Errors());
  EXPECT_EQ(
      log.Errors()[0],
      "saved container \"inv\" holds 12 stacks for its 10 slots; the 2 past the last slot are kept in the "
      "save but not shown");
  EXPECT_EQ(game.bag->GetUIItems().size(), 11u);
  game.bag->ItemAdd(&game.world.items.stone, 1);
  EXPECT_EQ(
      game.world.store.GetText("inv"),
      "2,2,3,4,5,6,7,8,9,10,11,12,Stone,Stone,Stone,Stone,Stone,Stone,Stone,Stone,Stone,Stone,Stone,Stone")
      << "the next save wrote the hidden stacks back";
}

// The log is written with printf, which ends a text at its first NUL: the rest of the value, and
// of the line, would be lost.
TEST(HostileSave, AStoredTextHoldingANulIsQuotedWithTheNulEscaped) {
  struct NulCase {
    const char* key;
    std::string stored;
    const char* shown;
  };
  const NulCase cases[] = {
      {"energy", std::string("ninety\0nine", 11), "\"ninety\\u0000nine\""},
      {"inv", std::string("3,4,Drift\0wood,Stone", 20), "\"Drift\\u0000wood\""},
  };
  for (const NulCase& c : cases) {
    SavedGame game(std::make_pair(std::string(c.key), Stored(c.stored)));
    engine::Log::Capture log;
    game.world.Frame();
    ASSERT_EQ(log.Errors().size(), 1u) << c.key;
    const std::string error = log.Errors()[0];
    EXPECT_NE(error.find(c.shown), std::string::npos) << error;
    EXPECT_EQ(error.find('\0'), std::string::npos) << error;
  }
}

// One game at a time: the bag and the save system are singletons.
TEST(HostileSave, TheGamesOwnNextSaveOfEachKeyWritesWhatItBoundedTheValueTo) {
  {
    SavedGame game(std::make_pair(std::string("energy"), Stored(101)));
    game.world.Frame();
    game.energy->TakeEnergy(1);
    EXPECT_EQ(game.world.store.GetInt("energy"), 99);
  }
  {
    SavedGame game(std::make_pair(std::string("inv"), Stored(std::string("31,0,3,Shell,Wood,Driftwood"))));
    game.world.Frame();
    game.bag->ItemAdd(&game.world.items.stone, 1);
    EXPECT_EQ(game.world.store.GetText("inv"), "10,1,Shell,Stone");
  }
  {
    SavedGame game(std::make_pair(std::string("invslots"), Stored(10000)));
    game.world.Frame();
    engine::Log::Capture log;
    game.bag->AddSlots(1);
    EXPECT_EQ(game.bag->Slots(), 14);
    EXPECT_EQ(game.world.store.GetInt("invslots"), 14);
    EXPECT_EQ(log.Errors().size(), 1u) << "the bag cannot grow past its most";
  }
}

// The Tool Crate's 24 axes on top of a saved stack of the largest int: the stack was cut to its
// maxStack when read, so the pick-up adds what fits beside it and no count wraps round.
TEST(HostileSave, AHugeSavedToolStackTakesAPickUpWithoutWrappingRound) {
  SavedGame game(std::make_pair(std::string("inv"), Stored(std::string("2147483647,Axe"))));
  engine::SceneObject& crate = game.world.Scene().CreateObject("Crate");
  auto& pickUp = crate.Add<game::TakedInteractable>();
  pickUp.items = {{&game.world.items.axe, 24}, {&game.world.items.stone, 24}};
  game.world.Frame();

  pickUp.Interaction();

  EXPECT_EQ(game.Stacks(), (Slots{"Axe:10", "Axe:10", "Axe:10", "Axe:4", "Stone:20", "Stone:4"}));
  EXPECT_EQ(game.world.store.GetText("inv"), "10,10,10,4,20,4,Axe,Axe,Axe,Axe,Stone,Stone");
}

}  // namespace
}  // namespace game_test
