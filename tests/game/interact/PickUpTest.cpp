/*
 * Uses pick-ups against bags with and without enough room and checks the bag, the pick-up's own
 * state and the pop-ups. The parameterized cases cover the rule that all entries land or none
 * does; the single tests follow the timing of the notices and a second try after a refusal. Each
 * test runs one frame before interacting, so the first activations are done.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/interact/TakedInteractable.h"
#include "tests/game/interact/IslandFixture.h"

namespace game_test {
namespace {

// One bag layout and one pick-up of wood. `woodEntries` holds a count per entry, so {15, 10} is
// two entries of the same item and not a single entry of 25.
struct PickCase {
  const char* name;
  Slots inventory;
  std::vector<int> woodEntries;
  bool taken;
  Slots after;
};

void PrintTo(const PickCase& c, std::ostream* out) { *out << c.name; }

class PickUpRoom : public ::testing::TestWithParam<PickCase> {};

// Entries that fit one by one but not side by side are refused whole, so no unit is dropped.
TEST_P(PickUpRoom, TakesEveryEntryOrNoneAndARefusedPickUpStaysReady) {
  const PickCase& c = GetParam();
  Island island(c.inventory);
  std::vector<game::InventoryItem> items;
  for (int count : c.woodEntries) items.emplace_back(&island.world.items.wood, count);
  auto& driftwood = island.AddPickUp(items, "Driftwood");
  int used = 0;
  driftwood.onInteractEvent.Add([&] { ++used; });
  island.Step();

  driftwood.Interaction();

  EXPECT_EQ(Contents(island.Inventory()), c.after);
  EXPECT_EQ(driftwood.IsCanInteract(), !c.taken);
  EXPECT_EQ(driftwood.IsRecharging(), c.taken);
  EXPECT_EQ(used, c.taken ? 1 : 0);
  EXPECT_EQ(island.CountOf("FullHint"), c.taken ? 0u : 1u);
  // Two entries still show one notice here, because the second follows only after popUpTime and no
  // frame has run since the interaction.
  EXPECT_EQ(island.CountOf("ItemNotice"), c.taken ? 1u : 0u);
}

// Wood stacks to 20, so 15 and 10 need two slots: beside Stone:20 only one is free and both are
// refused. On top of Wood:2 the total is 27, which lands as 20 and 7. The last two cases sit on
// the edge: 18 + 2 fills the stack exactly, while 19 + 2 is one too many.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickUpRoom,
    ::testing::Values(
        PickCase{
            "TwoEntriesThatFitOnlyOneByOneAreRefused", {"Stone:20", ""}, {15, 10}, false, {"Stone:20", ""}},
        PickCase{"TwoEntriesWithRoomForBothAllLand", {"", ""}, {15, 10}, true, {"Wood:20", "Wood:5"}},
        PickCase{
            "TwoEntriesOnTopOfAStackWithRoomAllLand", {"Wood:2", ""}, {15, 10}, true, {"Wood:20", "Wood:7"}},
        PickCase{"OneEntryThatFitsLands", {"Wood:18"}, {2}, true, {"Wood:20"}},
        PickCase{"OneEntryThatDoesNotFitIsRefused", {"Wood:19"}, {2}, false, {"Wood:19"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PickUp, ShowsOnePopUpPerEntryAPopUpTimeApartAtThePickUpAndThenRests) {
  Island island;
  auto& bush = island.AddPickUp({{&island.world.items.berry, 2}, {&island.world.items.wood, 1}});
  bush.recharge = 3.0f;
  island.Step();
  const float usedAt = island.Scene().Time();

  bush.Interaction();
  EXPECT_EQ(island.Held(island.world.items.berry), 2);
  EXPECT_EQ(island.Held(island.world.items.wood), 1);
  ASSERT_EQ(island.CountOf("ItemNotice"), 1u);
  EXPECT_EQ(island.Copies("ItemNotice")[0]->WorldPosition(), bush.Object().WorldPosition());
  EXPECT_EQ(island.Copies("ItemNotice")[0]->Get<game::ItemAddPopUp>()->countText->Text(), "2");

  // With popUpTime at 0.5 and frames of 0.25, this is the last frame before the second notice is
  // due.
  island.RunUntil(usedAt + 0.25f);
  EXPECT_EQ(island.CountOf("ItemNotice"), 1u);
  island.RunUntil(usedAt + 0.5f);
  const auto notices = island.Copies("ItemNotice");
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1]->Get<game::ItemAddPopUp>()->icon->sprite.id, "sprite_Wood");
  // The wood entry has a count of 1, and a single unit shows no number.
  EXPECT_EQ(notices[1]->Get<game::ItemAddPopUp>()->countText->Text(), "");

  island.RunUntil(usedAt + 3.0f);
  EXPECT_TRUE(bush.IsCanInteract());
}

TEST(PickUp, ARefusedPickUpCanBeTakenOnceThereIsRoom) {
  Island island({"Stone:20", ""});
  auto& pebbles =
      island.AddPickUp({{&island.world.items.wood, 15}, {&island.world.items.wood, 10}}, "Pebbles");
  island.Step();
  pebbles.Interaction();
  ASSERT_TRUE(pebbles.IsCanInteract());

  // Taking the 20 stones frees the first slot, so the 25 wood now fit as 20 and 5.
  island.Inventory().ItemTake(&island.world.items.stone, 20);
  pebbles.Interaction();

  EXPECT_EQ(island.Held(island.world.items.wood), 25);
  EXPECT_FALSE(pebbles.IsCanInteract());
}

}  // namespace
}  // namespace game_test
