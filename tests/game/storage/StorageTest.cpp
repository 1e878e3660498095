#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "game/storage/StorageBounce.h"
#include "game/storage/StorageItemUI.h"
#include "game/storage/StoragePanel.h"
#include "game/widgets/InventoryItemUI.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using game::InventoryItemUI;
using game::StorageItemUI;
using TestStorage = Configured<game::StoragePanel>;

// The storage slot as the scene data authors it: the slot view with a bouncing animator, an icon
// and a count, and the storage component pointing at it.
class StorageSlotSource : public CodeTemplate {
 public:
  StorageSlotSource() : CodeTemplate("StorageSlot") {}

 protected:
  void Fill(engine::Scene& scene, engine::SceneObject& root,
            std::vector<engine::Component*>& built) const override {
    auto& view = AttachTo<InventoryItemUI>(root, built);
    auto& animator = AttachTo<engine::AnimationPlayer>(root, built);
    animator.states.resize(1);
    animator.states[0].name = "Bounce";
    animator.states[0].scale = {{0.0f, {1.0f, 1.0f}}, {0.1f, {1.2f, 1.2f}}, {0.2f, {1.0f, 1.0f}}};
    view.animator = &animator;
    view.icon = &AttachTo<engine::UiImage>(scene.CreateObject("Icon", &root), built);
    view.countText = &AttachTo<engine::UiText>(scene.CreateObject("Count", &root), built);
    AttachTo<StorageItemUI>(root, built).itemUI = &view;
  }
};

// A bag and a saved storage beside it, both through their first frame: the storage sells two
// levels of 4 slots, for 6 Wood and then 6 Stone.
class Storage : public ::testing::Test {
 protected:
  void SetUp() override { Build(); }

  void Build(int bagSlots = 6, int storageSlots = 4) {
    bag = &world.AddInventory(bagSlots, bagSlots);
    engine::SceneObject& object = world.Scene().CreateObject("Storage");
    storage = &object.Add<TestStorage>(storageSlots, "storage", true);
    storage->panel = &world.Scene().CreateObject("Panel", &object);
    storage->storageItemUITemplate = engine::Template(std::make_shared<StorageSlotSource>());
    storage->notEnoughMaterialsPopUp = Marker("Hint");
    upgradeButton = &world.Scene().CreateObject("Upgrade", &object);
    upgradeButton->SetWorldPosition({2.0f, 3.0f, 0.0f});
    storage->upgradeButton = upgradeButton;
    cost = &world.AddView();
    storage->upgradeCost = cost;
    storage->levelsCost = {game::InventoryItem(&world.items.wood, 6),
                           game::InventoryItem(&world.items.stone, 6)};
    storage->slotsPerLevel = 4;
    object.Add<game::StorageBounce>().storagePanel = storage;
    world.Frame();
  }

  void Relaunch() {
    world.Restart();
    Build();
  }

  // Saves both layouts and has the containers read them back, as a launch on that save would.
  void Lay(const Slots& bagSlots, const Slots& storageSlots) {
    for (auto [container, layout] : {std::pair{static_cast<game::ItemContainer*>(bag), &bagSlots},
                                     std::pair{static_cast<game::ItemContainer*>(storage), &storageSlots}}) {
      world.Lay(*container, *layout);
      world.Saves().SaveInventoryItems(container->items, container->Pref());
      container->AddSlots(0);
    }
    world.Frame();
  }

  InventoryItemUI& BagView(int slot) { return *bag->GetUIItems()[static_cast<std::size_t>(slot)]; }
  StorageItemUI& StorageView(int slot) { return *storage->UIItems()[static_cast<std::size_t>(slot)]; }
  int Batches() const {
    return static_cast<int>(std::count(world.store.journal.begin(), world.store.journal.end(), "begin"));
  }
  int Hints() {
    int hints = 0;
    for (std::size_t i = 0; i < world.Scene().RootCount(); ++i)
      if (world.Scene().Root(i).Name() == "Hint(Clone)" && world.Scene().Root(i).IsShown()) ++hints;
    return hints;
  }

  GameWorld world;
  TestInventory* bag = nullptr;
  TestStorage* storage = nullptr;
  engine::SceneObject* upgradeButton = nullptr;
  InventoryItemUI* cost = nullptr;
};

struct TapCase {
  const char* name;
  Slots bag;
  Slots storage;
  Slots bagAfter;
  Slots storageAfter;
};

// Shells stack to 10.
const TapCase kTapCases[] = {
    {"IntoTheOneFreeSlot",
     {"Shell:8"},
     {"Wood:1", "Wood:1", "Wood:1", ""},
     {""},
     {"Wood:1", "Wood:1", "Wood:1", "Shell:8"}},
    {"OnlyWhatFitsOntoTheSameItem",
     {"Shell:8"},
     {"Shell:7", "Wood:1", "Wood:1", "Wood:1"},
     {"Shell:5"},
     {"Shell:10", "Wood:1", "Wood:1", "Wood:1"}},
    {"NothingIntoAFullStorage",
     {"Shell:8"},
     {"Wood:1", "Wood:1", "Wood:1", "Wood:1"},
     {"Shell:8"},
     {"Wood:1", "Wood:1", "Wood:1", "Wood:1"}},
    {"AllWhenTheRoomIsSpreadOverStacks",
     {"Shell:4"},
     {"Shell:7", "Shell:7", "Wood:1", "Wood:1"},
     {""},
     {"Shell:10", "Shell:8", "Wood:1", "Wood:1"}},
};

void PrintTo(const TapCase& tap, std::ostream* out) { *out << tap.name; }

class StorageTap : public Storage, public ::testing::WithParamInterface<TapCase> {
 protected:
  void SetUp() override {}
};

TEST_P(StorageTap, OnABagStackMovesWhatTheStorageHasRoomFor) {
  Build(1, 4);
  Lay(GetParam().bag, GetParam().storage);
  BagView(0).ClickOnItem();
  EXPECT_EQ(Contents(*bag), GetParam().bagAfter);
  EXPECT_EQ(Contents(*storage), GetParam().storageAfter);

  // Both sides are saved: a relaunch finds the stacks where the tap left them.
  Relaunch();
  EXPECT_EQ(Contents(*storage), GetParam().storageAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, StorageTap, ::testing::ValuesIn(kTapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Storage, ATapOnAStorageStackMovesItIntoTheBagAndATapOnAnEmptySlotDoesNothing) {
  Lay({"Wood:3"}, {"", "Shell:5", "", ""});
  world.store.journal.clear();
  StorageView(1).TakeItem();
  EXPECT_TRUE(world.store.journal.empty());
  StorageView(0).TakeItem();
  EXPECT_EQ(Contents(*bag), (Slots{"Wood:3", "Shell:5", "", "", "", ""}));
  EXPECT_EQ(Contents(*storage), (Slots{"", "", "", ""}));
  EXPECT_EQ(Batches(), 1);
}

TEST_F(Storage, TapsMoveNothingWhileTheWindowIsHiddenNorFromViewsOutsideTheBag) {
  Lay({"Wood:3"}, {"Shell:5", "", "", ""});
  storage->Object().Hide();
  BagView(0).ClickOnItem();
  storage->Object().Show();
  StorageView(0).ItemUI()->ClickOnItem();
  EXPECT_EQ(Contents(*bag)[0], "Wood:3");
  EXPECT_EQ(Contents(*storage)[0], "Shell:5");
  BagView(0).ClickOnItem();
  EXPECT_EQ(Contents(*storage), (Slots{"Shell:5", "Wood:3", "", ""}));
}

TEST_F(Storage, PutAllOffersTheLastBagSlotFirstAndKeepsWhatDoesNotFitInOneChange) {
  Lay({}, {"Shell:1", "Shell:1"});
  // Gaps a save cannot hold, so laid straight into the bag.
  world.Lay(*bag, {"Wood:5", "", "Stone:4", "", "", "Berry:2"});
  world.store.journal.clear();
  storage->TakeAll();
  EXPECT_EQ(Contents(*storage), (Slots{"Shell:1", "Shell:1", "Berry:2", "Stone:4"}));
  EXPECT_EQ(Contents(*bag), (Slots{"Wood:5", "", "", "", "", ""}));
  EXPECT_EQ(Batches(), 1);
}

TEST_F(Storage, TakeAllMovesEveryStorageStackThatFitsIntoTheBagInOneChange) {
  Lay({"Wood:1", "Wood:1", "Wood:1", "Wood:1", "Shell:9", ""}, {"Shell:4", "Stone:4", "", "Berry:2"});
  world.store.journal.clear();
  storage->GetAll();
  // Berry takes the free bag slot; one Shell tops up the bag's Shell stack; Stone finds no room.
  EXPECT_EQ(Contents(*bag), (Slots{"Wood:1", "Wood:1", "Wood:1", "Wood:1", "Shell:10", "Berry:2"}));
  EXPECT_EQ(Contents(*storage), (Slots{"Shell:3", "Stone:4", "", ""}));
  EXPECT_EQ(Batches(), 1);
}

TEST_F(Storage, ExpandBuysEachLevelOnceAndHidesTheButtonForGoodAfterTheLast) {
  Lay({"Wood:6", "Stone:20"}, {"", "", "", ""});
  EXPECT_EQ(cost->GetItemData(), &world.items.wood);

  world.store.journal.clear();
  storage->UpgradeStorage();
  EXPECT_EQ(Batches(), 1);
  EXPECT_EQ(storage->Slots(), 8);
  EXPECT_EQ(storage->UIItems().size(), 8u);
  EXPECT_EQ(Total(*bag, world.items.wood), 0);
  EXPECT_EQ(world.store.GetInt("storageSlotsLevel"), 1);
  EXPECT_EQ(cost->GetItemData(), &world.items.stone);

  storage->UpgradeStorage();
  EXPECT_EQ(storage->Slots(), 12);
  EXPECT_EQ(Total(*bag, world.items.stone), 14);
  EXPECT_FALSE(upgradeButton->IsShown());
  storage->UpgradeStorage();
  EXPECT_EQ(storage->Slots(), 12);
  EXPECT_EQ(Total(*bag, world.items.stone), 14);
  EXPECT_EQ(Hints(), 0);

  Relaunch();
  EXPECT_EQ(storage->Slots(), 12);
  EXPECT_FALSE(upgradeButton->IsShown());
}

TEST_F(Storage, ExpandWithoutThePriceShowsTheHintAtTheButtonAndChangesNothing) {
  Lay({"Wood:5"}, {"", "", "", ""});
  world.store.journal.clear();
  storage->UpgradeStorage();
  EXPECT_EQ(Hints(), 1);
  EXPECT_TRUE(world.store.journal.empty());
  EXPECT_EQ(storage->Slots(), 4);
  EXPECT_EQ(Total(*bag, world.items.wood), 5);
  for (std::size_t i = 0; i < world.Scene().RootCount(); ++i)
    if (world.Scene().Root(i).Name() == "Hint(Clone)") {
      EXPECT_FLOAT_EQ(world.Scene().Root(i).WorldPosition().x, 2.0f);
      EXPECT_FLOAT_EQ(world.Scene().Root(i).WorldPosition().y, 3.0f);
    }
}

struct LevelCase {
  const char* name;
  int stored;
  // The item whose price shows; none when every level reads as bought.
  const char* price;
};

const LevelCase kLevelCases[] = {
    {"BelowZeroReadsAsNoneBought", -3, "Wood"},
    {"PastTheListReadsAsAllBought", 7, nullptr},
    {"FarPastTheListReadsAsAllBought", 2147483647, nullptr},
};

void PrintTo(const LevelCase& level, std::ostream* out) { *out << level.name; }

class StorageStoredLevel : public Storage, public ::testing::WithParamInterface<LevelCase> {
 protected:
  void SetUp() override {}
};

TEST_P(StorageStoredLevel, OutOfRangeReadsAsTheNearestLevelAndStaysAsStored) {
  world.store.SetInt("storageSlotsLevel", GetParam().stored);
  engine::Log::Capture log;
  Build();
  Lay({"Wood:20", "Stone:20"}, {});
  storage->UpgradeStorage();
  EXPECT_FALSE(log.Errors().empty());
  if (GetParam().price == nullptr) {
    EXPECT_FALSE(upgradeButton->IsShown());
    EXPECT_EQ(world.store.GetInt("storageSlotsLevel"), GetParam().stored);
    EXPECT_EQ(Total(*bag, world.items.wood), 20);
  } else {
    // The purchase is of the first level, priced as the first, and it is what gets written.
    EXPECT_EQ(Total(*bag, world.items.wood), 14);
    EXPECT_EQ(world.store.GetInt("storageSlotsLevel"), 1);
    EXPECT_EQ(cost->GetItemData(), &world.items.stone);
  }
}

TEST_P(StorageStoredLevel, IsLeftAsStoredWhenOnlyRead) {
  world.store.SetInt("storageSlotsLevel", GetParam().stored);
  engine::Log::Capture log;
  Build();
  EXPECT_EQ(world.store.GetInt("storageSlotsLevel"), GetParam().stored);
  EXPECT_EQ(upgradeButton->IsShown(), GetParam().price != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, StorageStoredLevel, ::testing::ValuesIn(kLevelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StorageSlots, AStoredCountPastEveryLevelReadsAsTheMostTheLevelsReachAndStays) {
  GameWorld world;
  world.store.SetInt("storageslots", 99);
  engine::Log::Capture log;
  engine::SceneObject& object = world.Scene().CreateObject("Storage");
  auto& storage = object.Add<TestStorage>(4, "storage", true);
  storage.levelsCost = {game::InventoryItem(&world.items.wood, 6),
                        game::InventoryItem(&world.items.stone, 6)};
  storage.slotsPerLevel = 4;
  world.Frame();
  EXPECT_EQ(storage.Slots(), 12);
  EXPECT_EQ(storage.items.size(), 12u);
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(world.store.GetInt("storageslots"), 99);
}

TEST_F(Storage, ASlotThatReceivesItemsBouncesAfterTheRedrawAndOneThatLosesThemDoesNot) {
  Lay({"Shell:3", "Wood:2"}, {"Stone:1", "", "", ""});
  world.Frame();
  BagView(0).ClickOnItem();
  StorageView(0).TakeItem();
  world.Frame();
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_EQ(StorageView(slot).ItemUI()->animator->CurrentState() == "Bounce", slot == 1) << "slot " << slot;
}

TEST_F(Storage, EveryRedrawMakesOneViewPerSlotAndAnnouncesEachSlotInOrder) {
  Heard<int> changes(storage->OnStorageItemChange);
  Lay({"Shell:3"}, {"Stone:1", "", "", ""});
  const std::size_t before = changes.Count();
  BagView(0).ClickOnItem();
  const std::vector<int> values = changes.Values();
  EXPECT_EQ(std::vector<int>(values.begin() + static_cast<long>(before), values.end()),
            (std::vector<int>{0, 1, 2, 3}));
  ASSERT_EQ(storage->UIItems().size(), 4u);
  EXPECT_EQ(StorageView(1).ContainedItem(), storage->items[1]);
  EXPECT_EQ(StorageView(1).ItemUI()->Slot, 1);
  EXPECT_EQ(storage->panel->ChildCount(), 4u);
}

}  // namespace
}  // namespace game_test
