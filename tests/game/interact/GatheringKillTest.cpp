#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/character/EnergyManager.h"
#include "game/interact/GatheredInteractables.h"
#include "game/items/SaveSystem.h"
#include "tests/HeadlessScene.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/game/GameFixture.h"
#include "tests/game/interact/IslandFixture.h"

namespace game_test {
namespace {

// The content's pine: three hits of one axe unit and 3 energy each, then three wood.
constexpr int kEnergyForHit = 3;
constexpr int kHitsPerTree = 3;
constexpr int kWoodPerTree = 3;
constexpr int kMaxEnergy = 300;
// Eight full axe stacks in a bag of twelve: room for the wood the axes earn.
constexpr int kAxeStacks = 8;
constexpr int kBagSlots = 12;

// What a game on the SQLite store under `dir` has stored for the bag and the energy.
struct Saved {
  int energy = 0;
  int axeUnits = 0;
  int wood = 0;
};

Saved ReadBack(const std::filesystem::path& dir, const Catalogue& items) {
  std::unique_ptr<engine::SqlitePrefsStore> store = engine::SqlitePrefsStore::Open(dir);
  Saved saved;
  if (store == nullptr) {
    ADD_FAILURE() << "the store did not open after the kill";
    return saved;
  }
  tidepaw_test::HeadlessScene scene(*store);
  auto& saves = scene.CreateObject("SaveSystem").Add<game::SaveSystem>();
  saves.allItems = items.All();
  saved.energy = store->GetInt("energy");
  for (const game::InventoryItem& stack : saves.LoadItems("inv")) {
    if (stack.ItemData == &items.axe) saved.axeUnits += stack.Count;
    if (stack.ItemData == &items.wood) saved.wood += stack.Count;
  }
  return saved;
}

// The game a killed child plays: the real gathering components on the real file store, a pine
// worked hit after hit, one hit a frame, until the axes are used up. After every frame it reports
// the hits made so far, and the parent kills it with SIGKILL wherever it is.
void PlayGathering(engine::PrefsStore& store, const std::function<void(int)>& report) {
  // The hints have no templates here; their error lines would only be noise.
  engine::Log::Capture quiet;
  Catalogue items;
  items.axe.Damage = 1;
  std::string bag;
  for (int i = 0; i < kAxeStacks; ++i) bag += std::to_string(items.axe.maxStack) + ",";
  for (int i = 0; i < kAxeStacks; ++i) bag += (i == 0 ? "" : ",") + items.axe.Name;
  store.SetText("inv", bag);

  tidepaw_test::HeadlessScene scene(store);
  scene.CreateObject("SaveSystem").Add<game::SaveSystem>().allItems = items.All();
  auto& inventory = scene.CreateObject("Inventory").Add<TestInventory>(kBagSlots, "inv", true);
  inventory.maxSlots = kBagSlots;
  scene.CreateObject("Energy").Add<game::EnergyManager>().maxEnergy = kMaxEnergy;
  auto& pine = scene.CreateObject("Pine").Add<game::GatheredInteractables>();
  pine.items = {{&items.wood, kWoodPerTree}};
  pine.neededTools = {&items.axe};
  pine.startHealth = kHitsPerTree;
  pine.timeBetweenGathering = kStep;
  pine.energyForHit = kEnergyForHit;
  pine.recharge = 0.0f;
  scene.Tick(kStep);

  const int units = kAxeStacks * items.axe.maxStack;
  for (int hits = 0;; hits = units - Total(inventory, items.axe)) {
    report(hits);
    if (hits == units) return;
    if (pine.IsCanInteract()) pine.Interaction();
    scene.Tick(kStep);
  }
}

// Each round kills a fresh game after a random number of reported hits. Whatever the moment, the
// store holds whole hits only: 3 energy spent for every axe unit used, and the wood of every pine
// those hits finished.
TEST(GatheringKill, AKilledGameHoldsThreeEnergySpentPerToolUnitUsedAndTheWoodOfEveryFinishedPine) {
  const Catalogue items;
  const int units = kAxeStacks * items.axe.maxStack;
  std::mt19937 random(20261225);
  std::uniform_int_distribution<int> reportsBeforeKill(1, units);
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    prefs_test::TempDir dir;
    int reported = 0;
    {
      prefs_test::KilledChild child(dir.Path(), PlayGathering);
      ASSERT_TRUE(child.Started());
      const int seen = reportsBeforeKill(random);
      for (int n = 0; n < seen; ++n) {
        const std::optional<int> report = child.NextReport();
        ASSERT_TRUE(report.has_value()) << "the game stopped before it was killed";
        reported = *report;
        if (reported == units) break;
      }
      ASSERT_TRUE(child.Kill());
      while (const std::optional<int> report = child.NextReport()) reported = *report;
    }
    ASSERT_EQ(prefs_test::IntegrityCheck(dir.Path() / "prefs.sqlite"), "ok");

    const Saved saved = ReadBack(dir.Path(), items);
    const int used = units - saved.axeUnits;
    EXPECT_GE(used, reported);
    EXPECT_LE(used, reported + 1) << "a hit the game never reported making";
    EXPECT_EQ(kMaxEnergy - saved.energy, kEnergyForHit * used) << "energy and tool units apart";
    EXPECT_EQ(saved.wood, kWoodPerTree * (used / kHitsPerTree))
        << "a last hit without its wood, or wood without it";
  }
}

}  // namespace
}  // namespace game_test
