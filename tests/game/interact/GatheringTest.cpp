#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/interact/GatheredInteractables.h"
#include "game/widgets/ToolPopUp.h"
#include "tests/game/interact/IslandFixture.h"

namespace game_test {
namespace {

using engine::Vec3;

// A tree two units right of the island's centre, worked from a standing start: the test calls
// the effect itself, as the interactor does when the cat already stands there.
class TreeAtWork {
 public:
  explicit TreeAtWork(const Slots& inventory = {"Axe:10", "", "", ""},
                      std::optional<int> energy = std::nullopt)
      : island(inventory) {
    // Stored before the first step, because the energy manager starts from the stored value;
    // without it the tests begin at 100.
    if (energy) island.world.store.SetInt("energy", *energy);
    island.Energy().onLowEnergy.Add([this] { ++lowEnergyCalls; });
  }

  // The first frame, then the effect at a whole step of game time.
  void Start() {
    // The node must have had its first frame before it is used; the time is read after it so that
    // hits fall at exact offsets.
    island.Step();
    startedAt = island.Scene().Time();
    tree.Interaction();
  }
  // Takes a moment after the start, not a further span: RunFor(1.5f) and then RunFor(3.0f) ends at
  // 3 seconds, not 4.5.
  void RunFor(float seconds) { island.RunUntil(startedAt + seconds); }
  std::string ToolShown() {
    const auto copies = island.Copies("Indicator");
    return copies.empty() ? "" : copies.front()->Get<game::ToolPopUp>()->icon->sprite.id;
  }

  // Must stay above tree, whose initialiser calls AddTree on it; members are built in the order
  // they are declared.
  Island island;
  game::GatheredInteractables& tree = island.AddTree("Tree", {2.0f, 0.0f, 0.0f});
  float startedAt = 0.0f;
  int lowEnergyCalls = 0;
};

struct Mark {
  float at;
  int energy;
  int axe;
  int health;
  int wood;
  std::size_t indicators;
  std::size_t notices;
  bool ready;
};

TEST(Gathering, ThreeHitsLandOneAndAHalfSecondsApartAndTheThirdGivesTheWood) {
  TreeAtWork work;
  work.Start();
  EXPECT_TRUE(work.tree.IsGathering());
  EXPECT_EQ(work.island.CountOf("Indicator"), 1u);
  EXPECT_EQ(work.ToolShown(), "sprite_Axe");

  // Each hit is looked at a quarter second before it and at its moment. Three hits cost 3 * 2
  // energy, so 100 falls to 94, and 3 axe units, so 10 falls to 7. At the third the health is
  // already back at 3 while the node rests, which is why ready is false there.
  const std::vector<Mark> marks = {
      {1.25f, 100, 10, 3, 0, 1, 0, true}, {1.5f, 98, 9, 2, 0, 1, 0, true},  {2.75f, 98, 9, 2, 0, 1, 0, true},
      {3.0f, 96, 8, 1, 0, 1, 0, true},    {4.25f, 96, 8, 1, 0, 1, 0, true}, {4.5f, 94, 7, 3, 3, 0, 1, false},
  };
  for (const Mark& mark : marks) {
    SCOPED_TRACE(mark.at);
    work.RunFor(mark.at);
    EXPECT_EQ(work.island.Energy().currentEnergy, mark.energy);
    EXPECT_EQ(work.island.Held(work.island.world.items.axe), mark.axe);
    EXPECT_EQ(work.tree.Health(), mark.health);
    EXPECT_EQ(work.island.Held(work.island.world.items.wood), mark.wood);
    EXPECT_EQ(work.island.CountOf("Indicator"), mark.indicators);
    EXPECT_EQ(work.island.CountOf("ItemNotice"), mark.notices);
    EXPECT_EQ(work.tree.IsCanInteract(), mark.ready);
  }
  EXPECT_EQ(work.island.Plays("chop"), 3);
  EXPECT_EQ(work.island.Plays("got"), 1);
  EXPECT_TRUE(work.tree.IsRecharging());
  EXPECT_FALSE(work.tree.IsGathering());
}

TEST(Gathering, ThePopUpsStandAtTheNodeItselfAtTheTopLevelAndUnrotated) {
  TreeAtWork work;
  work.Start();
  const Vec3 node = work.tree.Object().WorldPosition();
  const engine::SceneObject& indicator = *work.island.Copies("Indicator").front();
  EXPECT_EQ(indicator.WorldPosition(), node);
  EXPECT_EQ(indicator.Parent(), nullptr);
  EXPECT_FLOAT_EQ(indicator.WorldRotation(), 0.0f);

  work.RunFor(4.5f);
  const engine::SceneObject& notice = *work.island.Copies("ItemNotice").front();
  EXPECT_EQ(notice.WorldPosition(), node);
  EXPECT_EQ(notice.Parent(), nullptr);
  EXPECT_EQ(notice.Get<game::ItemAddPopUp>()->countText->Text(), "3");
}

TEST(Gathering, ATapWhileTheNodeIsWorkedNeitherStartsASecondRoutineNorResetsTheTiming) {
  TreeAtWork work;
  work.Start();
  work.RunFor(0.75f);
  // Halfway to the first hit. A reset would move that hit to 2.25, and a second routine would land
  // an extra one there; health 2 at both 1.5 and 2.75 rules out both.
  work.tree.Interaction();
  EXPECT_EQ(work.island.CountOf("Indicator"), 1u);

  work.RunFor(1.5f);
  EXPECT_EQ(work.island.Energy().currentEnergy, 98);
  EXPECT_EQ(work.tree.Health(), 2);
  work.RunFor(2.75f);
  EXPECT_EQ(work.tree.Health(), 2);
  work.RunFor(3.0f);
  EXPECT_EQ(work.tree.Health(), 1);
}

struct ShortageCase {
  const char* name;
  Slots inventory;
  int energy;
  int hits;
  const char* hint;
  int lowEnergyCalls;
};

// GoogleTest finds this overload by its name and prints the case's name in failure messages
// instead of its raw bytes.
void PrintTo(const ShortageCase& c, std::ostream* out) { *out << c.name; }

class GatheringShortage : public ::testing::TestWithParam<ShortageCase> {};

TEST_P(GatheringShortage, StopsAtTheFirstCheckThatFailsWithItsHintAndKeepsTheDamage) {
  const ShortageCase& c = GetParam();
  TreeAtWork work(c.inventory, c.energy);
  work.Start();
  // The check for the next swing comes right after a hit, so the hint is there at 1.5 * hits
  // already; with 0 hits it appears within Start.
  work.RunFor(1.5f * static_cast<float>(c.hits));
  ASSERT_EQ(work.island.CountOf(c.hint), 1u);
  const engine::SceneObject& hint = *work.island.Copies(c.hint).front();
  EXPECT_EQ(hint.WorldPosition(), work.tree.Object().WorldPosition());
  work.RunFor(10.0f);

  EXPECT_EQ(work.tree.Health(), 3 - c.hits);
  EXPECT_EQ(work.island.Energy().currentEnergy, c.energy - 2 * c.hits);
  EXPECT_EQ(work.island.Plays("chop"), c.hits);
  EXPECT_EQ(work.lowEnergyCalls, c.lowEnergyCalls);
  EXPECT_EQ(work.island.CountOf("Indicator"), 0u);
  EXPECT_FALSE(work.tree.IsGathering());
  EXPECT_TRUE(work.tree.IsCanInteract());
  EXPECT_EQ(work.island.Held(work.island.world.items.wood), 0);
}

// A hit needs 2 energy: 1 allows none, 2 allows one and leaves 0, and 5 allows two and leaves 1,
// each short of the next. Only the energy cases expect a low-energy call.
INSTANTIATE_TEST_SUITE_P(
    Cases, GatheringShortage,
    ::testing::Values(
        ShortageCase{"TooLittleEnergyForTheFirstHit", {"Axe:10", ""}, 1, 0, "EnergyHint", 1},
        ShortageCase{"ExactlyOneHitOfEnergyAllowsOneLastHit", {"Axe:10", ""}, 2, 1, "EnergyHint", 1},
        ShortageCase{"EnergyForTwoHitsAndSomeOver", {"Axe:10", ""}, 5, 2, "EnergyHint", 1},
        ShortageCase{"AToolWithOneUnitLeftIsUsedUpByTheNextHit", {"Axe:1", ""}, 100, 1, "ToolHint", 0},
        ShortageCase{"AToolWithTwoUnitsLeftLastsTwoHits", {"Axe:2", ""}, 100, 2, "ToolHint", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Gathering, WithoutAnyNeededToolHeldTheHintShowsTheFirstToolAndNothingStarts) {
  TreeAtWork work({"Stone:5", ""});
  // Neither tool is held; the pickaxe comes first in the list, so it is the one the hint pictures.
  work.tree.neededTools = {&work.island.pickaxe, &work.island.world.items.axe};
  work.Start();

  ASSERT_EQ(work.island.CountOf("ToolHint"), 1u);
  EXPECT_EQ(work.island.Copies("ToolHint").front()->Get<game::CluePopUp>()->icon->sprite.id,
            "sprite_Pickaxe");
  EXPECT_FALSE(work.tree.IsGathering());
  EXPECT_TRUE(work.tree.IsCanInteract());
  EXPECT_EQ(work.island.Energy().currentEnergy, 100);
}

TEST(Gathering, TheNextNeededToolTakesOverWhenTheFirstRunsOut) {
  TreeAtWork work({"Axe:5", "", ""});
  work.tree.neededTools = {&work.island.pickaxe, &work.island.world.items.axe};
  work.island.Inventory().ItemAdd(&work.island.pickaxe, 1);
  work.Start();
  EXPECT_EQ(work.ToolShown(), "sprite_Pickaxe");

  // The pickaxe's single unit takes 2 health, leaving 1, and is gone; the axe then needs just one
  // hit, so 5 units become 4.
  work.RunFor(1.5f);
  EXPECT_EQ(work.tree.Health(), 1);
  EXPECT_EQ(work.island.Held(work.island.pickaxe), 0);
  EXPECT_EQ(work.ToolShown(), "sprite_Axe");

  work.RunFor(3.0f);
  EXPECT_EQ(work.island.Held(work.island.world.items.axe), 4);
  EXPECT_EQ(work.island.Held(work.island.world.items.wood), 3);
}

TEST(Gathering, ADamageAboveTheHealthLeftEndsTheNodeInOneHitAndTheNextUseStartsFresh) {
  TreeAtWork work;
  // 3 - 5 would be -2, but the finished node is back at its full 3, so no overshoot carries over
  // to the next use.
  work.island.world.items.axe.Damage = 5;
  work.Start();
  work.RunFor(1.5f);
  EXPECT_EQ(work.island.Held(work.island.world.items.wood), 3);
  EXPECT_EQ(work.tree.Health(), 3);

  // Ends the rest by hand at 1.5; the new work lands its hit 1.5 seconds later, at 3.0.
  work.tree.Activate();
  work.tree.Interaction();
  work.RunFor(3.0f);
  EXPECT_EQ(work.island.Held(work.island.world.items.wood), 6);
  EXPECT_EQ(work.island.Plays("chop"), 2);
}

TEST(Gathering, TwoItemEntriesShowTwoPopUpsAPopUpTimeApartAfterBothItemsLanded) {
  TreeAtWork work;
  work.tree.items = {{&work.island.world.items.wood, 3}, {&work.island.world.items.stone, 2}};
  work.Start();

  work.RunFor(4.5f);
  EXPECT_EQ(work.island.Held(work.island.world.items.wood), 3);
  EXPECT_EQ(work.island.Held(work.island.world.items.stone), 2);
  ASSERT_EQ(work.island.CountOf("ItemNotice"), 1u);
  EXPECT_EQ(work.island.Copies("ItemNotice")[0]->Get<game::ItemAddPopUp>()->icon->sprite.id, "sprite_Wood");

  // Both stacks are in the bag at 4.5, but the second notice follows half a second later, so 4.75
  // still shows one.
  work.RunFor(4.75f);
  EXPECT_EQ(work.island.CountOf("ItemNotice"), 1u);
  work.RunFor(5.0f);
  const auto notices = work.island.Copies("ItemNotice");
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1]->Get<game::ItemAddPopUp>()->icon->sprite.id, "sprite_Stone");
  EXPECT_EQ(notices[1]->Get<game::ItemAddPopUp>()->countText->Text(), "2");
}

struct RoomCase {
  const char* name;
  Slots inventory;
  std::vector<int> woodEntries;
  bool starts;
};

void PrintTo(const RoomCase& c, std::ostream* out) { *out << c.name; }

class GatheringRoom : public ::testing::TestWithParam<RoomCase> {};

TEST_P(GatheringRoom, StartsOnlyWhenEveryEntryFitsTogether) {
  const RoomCase& c = GetParam();
  TreeAtWork work(c.inventory);
  work.tree.items.clear();
  for (int count : c.woodEntries) work.tree.items.emplace_back(&work.island.world.items.wood, count);
  work.Start();

  EXPECT_EQ(work.tree.IsGathering(), c.starts);
  EXPECT_EQ(work.island.CountOf("FullHint"), c.starts ? 0u : 1u);
  EXPECT_EQ(work.island.Held(work.island.world.items.wood), 0);
  EXPECT_TRUE(work.tree.IsCanInteract());
}

// A stack holds 20. 15 and 10 wood each fit the one free slot alone, but together make 25 and need
// two, so room has to be checked for the sum.
INSTANTIATE_TEST_SUITE_P(
    Cases, GatheringRoom,
    ::testing::Values(RoomCase{"OneEntryWithRoom", {"Axe:10", ""}, {3}, true},
                      RoomCase{"OneEntryWithoutRoom", {"Axe:10", "Stone:20"}, {3}, false},
                      RoomCase{"TwoEntriesThatFitOnlyOneByOne", {"Axe:10", ""}, {15, 10}, false},
                      RoomCase{"TwoEntriesThatFitTogether", {"Axe:10", "", ""}, {15, 10}, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct FillCase {
  const char* name;
  // Seconds after the start at which a gift takes the bag's last free slot.
  float fillAt;
  bool lastHitLands;
};

void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

class GatheringBagFills : public ::testing::TestWithParam<FillCase> {};

// The bag had room when the work began and fills at some moment of it. The last hit, whose wood
// has no room any more, is refused with the hint at the node and costs nothing; the node keeps its
// damage and its wood, and once there is room one more hit brings the wood, once.
TEST_P(GatheringBagFills, RefusesTheLastHitWhoseWoodHasNoRoomAtNoCostAndTheNodeKeepsItsWood) {
  const FillCase& c = GetParam();
  TreeAtWork work({"Axe:10", ""});
  const game::ItemData& wood = work.island.world.items.wood;
  const game::ItemData& stone = work.island.world.items.stone;
  work.Start();
  work.RunFor(c.fillAt);
  work.island.Inventory().ItemAdd(&stone, 20);
  work.RunFor(6.0f);

  if (c.lastHitLands) {
    EXPECT_EQ(work.island.Held(wood), 3);
    EXPECT_EQ(work.island.CountOf("FullHint"), 0u);
    return;
  }
  ASSERT_EQ(work.island.CountOf("FullHint"), 1u);
  EXPECT_EQ(work.island.Copies("FullHint").front()->WorldPosition(), work.tree.Object().WorldPosition());
  EXPECT_EQ(work.island.Held(wood), 0);
  EXPECT_EQ(work.island.Energy().currentEnergy, 96);
  EXPECT_EQ(work.island.Held(work.island.world.items.axe), 8);
  EXPECT_EQ(work.island.Plays("chop"), 2);
  EXPECT_EQ(work.tree.Health(), 1);
  EXPECT_FALSE(work.tree.IsGathering());
  EXPECT_EQ(work.island.CountOf("Indicator"), 0u);
  EXPECT_TRUE(work.tree.IsCanInteract());

  work.island.Inventory().ItemTake(&stone, 20);
  work.tree.Interaction();
  work.RunFor(7.5f);
  EXPECT_EQ(work.island.Held(wood), 3);
  EXPECT_EQ(work.island.Energy().currentEnergy, 94);
  EXPECT_EQ(work.island.Held(work.island.world.items.axe), 7);
  EXPECT_FALSE(work.tree.IsCanInteract());
  work.RunFor(20.0f);
  EXPECT_EQ(work.island.Held(wood), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, GatheringBagFills,
                         ::testing::Values(FillCase{"BeforeTheFirstHit", 0.75f, false},
                                           FillCase{"BetweenTheFirstTwoHits", 2.0f, false},
                                           FillCase{"DuringTheWaitForTheLastHit", 3.25f, false},
                                           FillCase{"AfterTheLastHit", 4.75f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Gathering, ANodeWithoutNeededToolsDoesNothingAtAll) {
  TreeAtWork work;
  work.tree.neededTools.clear();
  work.Start();
  work.RunFor(10.0f);

  for (const char* popUp : {"Indicator", "ToolHint", "EnergyHint", "FullHint", "ItemNotice"})
    EXPECT_EQ(work.island.CountOf(popUp), 0u) << popUp;
  EXPECT_FALSE(work.tree.IsGathering());
  EXPECT_TRUE(work.tree.IsCanInteract());
  EXPECT_EQ(work.island.Held(work.island.world.items.wood), 0);
}

TEST(Gathering, ANeededToolThatIsNoToolIsReportedWhenTheNodeStarts) {
  TreeAtWork work;
  work.tree.neededTools = {&work.island.world.items.axe, &work.island.world.items.stone};
  // Opened before the step, because the tools are checked in the node's first frame and not when
  // it is used.
  engine::Log::Capture log;
  work.island.Step();

  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("Island/Tree"), std::string::npos);
  EXPECT_NE(log.Errors()[0].find("neededTools[1]"), std::string::npos);
}

class GatheringInterrupted : public ::testing::TestWithParam<bool> {};

TEST_P(GatheringInterrupted, ANodeHiddenOrDestroyedMidWorkTakesItsIndicatorAlong) {
  TreeAtWork work;
  work.Start();
  work.RunFor(2.0f);
  // After Destroy the tree reference must not be used, so the checks below ask only the island.
  if (GetParam())
    work.island.Scene().Destroy(work.tree.Object());
  else
    work.tree.Object().Hide();
  // The first hit landed at 1.5; running to 6.0 passes 3.0 and 4.5, where the other two would have
  // come.
  work.RunFor(6.0f);

  EXPECT_EQ(work.island.CountOf("Indicator"), 0u);
  EXPECT_EQ(work.island.Held(work.island.world.items.wood), 0);
  EXPECT_EQ(work.island.Plays("chop"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, GatheringInterrupted, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Destroyed" : "Hidden"); });

}  // namespace
}  // namespace game_test
