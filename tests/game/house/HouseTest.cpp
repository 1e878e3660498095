#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteView.h"
#include "game/bag/AffordableLook.h"
#include "game/house/BagExpander.h"
#include "game/house/House.h"
#include "game/house/HousePanel.h"
#include "game/presentation/ParticleSpawn.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

const std::vector<engine::SpriteRef> kLooks = {"look0", "look1", "look2", "look3"};
constexpr engine::Color kPriceColor{1.0f, 1.0f, 1.0f, 1.0f};

// The bag, the house in the world and its window, as the content wires them: three levels for
// 2 wood, 3 stone and 4 shells; each level's hook asks the bag expander for two slots. The
// upgrade button greys while the bag cannot pay, its price's count turning the warning colour.
struct HouseScene {
  GameWorld world;
  TestInventory* bag;
  game::House* house = nullptr;
  game::HousePanel* panel = nullptr;
  game::BagExpander* expander = nullptr;
  engine::UiButton* upgrade = nullptr;
  engine::UiText* priceCount = nullptr;
  std::vector<int> hooksRun;

  explicit HouseScene(int slots = 4) : bag(&world.AddInventory(slots, 10)) { Build(); }

  void Build() {
    engine::Scene& scene = world.Scene();
    engine::SceneObject& houseObject = scene.CreateObject("House");
    house = &houseObject.Add<game::House>();
    house->houseSprites = kLooks;
    house->spriteRenderer = &houseObject.Add<engine::SpriteView>();
    engine::SceneObject& window = scene.CreateObject("HouseWindow");
    panel = &window.Add<game::HousePanel>();
    panel->costs = {{&world.items.wood, 2}, {&world.items.stone, 3}, {&world.items.shell, 4}};
    panel->houseSprites = kLooks;
    panel->image = &scene.CreateObject("Picture", &window).Add<engine::UiImage>();
    panel->upgradeButton = &scene.CreateObject("Upgrade", &window);
    upgrade = &panel->upgradeButton->Add<engine::UiButton>();
    priceCount = &scene.CreateObject("Count", panel->upgradeButton.Get()).Add<engine::UiText>();
    priceCount->color = kPriceColor;
    panel->upgradeButton->Add<game::AffordableLook>().costText = priceCount;
    panel->completeText = &scene.CreateObject("Complete", &window);
    panel->itemUI = &world.AddView();
    panel->onHouseUpgrade.resize(4);
    expander = &scene.CreateObject("BagExpander").Add<game::BagExpander>();
    expander->house = house;
    for (int level = 0; level < 4; ++level) {
      panel->onHouseUpgrade[static_cast<std::size_t>(level)].Add([this, level] {
        hooksRun.push_back(level);
        expander->SlotAdd();
        expander->SlotAdd();
      });
    }
    world.Frame();
  }

  // Only the bag is made anew here. house, panel and expander are set again by Build, so call it
  // before using them.
  void Restart(int slots = 4) {
    world.Restart();
    bag = &world.AddInventory(slots, 10);
  }

  const std::string& WorldLook() const { return house->spriteRenderer->sprite.id; }
  const std::string& WindowLook() const { return panel->image->sprite.id; }
  // Gives name and count as "Wood:2", or an empty string when the price slot holds no stack.
  std::string PriceShown() const {
    const game::Stack shown = panel->itemUI->ContainedItem();
    return shown ? shown->ItemData->Name + ":" + std::to_string(shown->Count) : "";
  }
};

TEST(House, WithNothingSavedBothPicturesShowLevelZeroAndTheWindowTheFirstPrice) {
  HouseScene scene;
  EXPECT_EQ(scene.WorldLook(), "look0");
  EXPECT_EQ(scene.WindowLook(), "look0");
  EXPECT_EQ(scene.PriceShown(), "Wood:2");
  EXPECT_TRUE(scene.panel->upgradeButton->IsShown());
  EXPECT_FALSE(scene.panel->completeText->IsShown());
}

// With 5 wood and a price of 2, 3 remain; the one hook run adds two slots to the starting four,
// making 6.
TEST(House, AnUpgradeTakesThePriceStoresTheLevelFirstRedrawsAtOnceAndRunsItsHookOnceInOneBatch) {
  HouseScene scene;
  scene.bag->ItemAdd(&scene.world.items.wood, 5);
  // Adding the wood may write to the store too. Clearing here leaves only the upgrade's own
  // entries, so front and back must be its begin and end.
  scene.world.store.journal.clear();

  scene.panel->UpgradeHouse();

  EXPECT_EQ(Total(*scene.bag, scene.world.items.wood), 3);
  EXPECT_EQ(scene.world.store.GetInt("houseLevel"), 1);
  EXPECT_EQ(scene.WorldLook(), "look1") << "the house redraws without a frame in between";
  EXPECT_EQ(scene.WindowLook(), "look1");
  EXPECT_EQ(scene.PriceShown(), "Stone:3");
  EXPECT_EQ(scene.hooksRun, std::vector<int>{1});
  EXPECT_EQ(scene.bag->Slots(), 6);
  const auto& journal = scene.world.store.journal;
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front(), "begin");
  EXPECT_EQ(journal.back(), "end");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "begin"), 1) << "one change for the store";
  const auto level = std::find(journal.begin(), journal.end(), "set houseLevel=1");
  const auto slots = std::find(journal.begin(), journal.end(), "set invslots=6");
  ASSERT_NE(level, journal.end());
  ASSERT_NE(slots, journal.end());
  EXPECT_LT(level, slots) << "the level is stored before its hook runs";
}

// One wood against a price of two: the empty journal shows that not even an empty batch was
// opened.
TEST(House, AnUpgradeTheBagCannotPayChangesNothing) {
  HouseScene scene;
  scene.bag->ItemAdd(&scene.world.items.wood, 1);
  scene.world.store.journal.clear();

  scene.panel->UpgradeHouse();

  EXPECT_EQ(Total(*scene.bag, scene.world.items.wood), 1);
  EXPECT_FALSE(scene.world.store.HasKey("houseLevel"));
  EXPECT_TRUE(scene.hooksRun.empty());
  EXPECT_EQ(scene.WorldLook(), "look0");
  EXPECT_EQ(scene.PriceShown(), "Wood:2");
  EXPECT_TRUE(scene.world.store.journal.empty());
}

TEST(House, TheUpgradeButtonLooksGreyedWhileTheBagCannotPayAndLightsUpOnceItCan) {
  HouseScene scene;
  const engine::Color warning = scene.panel->upgradeButton->Get<game::AffordableLook>()->warningColor;
  const auto greyed = [&] { return scene.upgrade->greyed; };
  const auto warned = [&] { return scene.priceCount->color == warning; };
  EXPECT_TRUE(greyed());
  EXPECT_TRUE(warned());
  EXPECT_TRUE(scene.upgrade->interactable) << "a greyed button still takes the press";

  scene.bag->ItemAdd(&scene.world.items.wood, 1);
  EXPECT_TRUE(greyed()) << "1 of 2 wood";
  scene.bag->ItemAdd(&scene.world.items.wood, 1);
  EXPECT_FALSE(greyed());
  EXPECT_EQ(scene.priceCount->color, kPriceColor);

  // The next level asks for stone, which the bag has none of.
  scene.panel->UpgradeHouse();
  EXPECT_TRUE(greyed());
  EXPECT_TRUE(warned());
  scene.bag->ItemAdd(&scene.world.items.stone, 3);
  EXPECT_FALSE(greyed());
  scene.bag->ItemTake(&scene.world.items.stone, 1);
  EXPECT_TRUE(greyed()) << "taking some away greys it again";
}

TEST(House, TheLastLevelHidesTheButtonKeepsItsLookAfterARestartAndRunsNoHookAgain) {
  HouseScene scene;
  scene.bag->ItemAdd(&scene.world.items.wood, 2);
  scene.bag->ItemAdd(&scene.world.items.stone, 3);
  scene.bag->ItemAdd(&scene.world.items.shell, 4);
  // Three levels can be bought, so the fourth call finds none left; hooksRun would hold a fourth
  // entry if it still ran one.
  for (int k = 0; k < 4; ++k) scene.panel->UpgradeHouse();

  EXPECT_EQ(scene.world.store.GetInt("houseLevel"), 3);
  EXPECT_EQ(scene.hooksRun, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(scene.panel->upgradeButton->IsShown());
  EXPECT_TRUE(scene.panel->completeText->IsShown());
  EXPECT_EQ(scene.bag->Slots(), 10);

  scene.Restart();
  // Cleared so that a hook run while the saved level loads would be noticed.
  scene.hooksRun.clear();
  scene.Build();
  EXPECT_EQ(scene.WorldLook(), "look3");
  EXPECT_EQ(scene.WindowLook(), "look3");
  EXPECT_FALSE(scene.panel->upgradeButton->IsShown());
  EXPECT_TRUE(scene.hooksRun.empty());
  EXPECT_EQ(scene.bag->Slots(), 10);
}

// Level 7 is drawn as 3 and -2 as 0, while 2 lies inside the range and stays: its next price is
// the third, 4 shells.
TEST(House, AStoredLevelOutsideTheLevelsReadsAsTheNearestOne) {
  const struct {
    int stored;
    const char* look;
    const char* price;
  } cases[] = {{7, "look3", ""}, {-2, "look0", "Wood:2"}, {2, "look2", "Shell:4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    HouseScene scene;
    scene.world.store.SetInt("houseLevel", c.stored);
    scene.Restart(10);
    engine::Log::Capture log;
    scene.Build();
    EXPECT_EQ(scene.WorldLook(), c.look);
    EXPECT_EQ(scene.WindowLook(), c.look);
    // An empty price marks the last level, where the price slot is not checked and the button must
    // be hidden.
    if (*c.price != '\0') {
      EXPECT_EQ(scene.PriceShown(), c.price);
    }
    EXPECT_EQ(scene.panel->upgradeButton->IsShown(), *c.price != '\0');
  }
}

// A level stored without its slots (its hook cut short) gets them at the next start, once.
TEST(BagExpander, AtStartTheBagGetsTheSlotsEveryLevelReachedHasEarned) {
  // Level 2 has earned 2 * 2 slots on top of the starting 4, hence 8; filling the gap is reported
  // as one error.
  HouseScene scene;
  scene.world.store.SetInt("houseLevel", 2);
  scene.Restart();
  engine::Log::Capture log;
  scene.Build();
  EXPECT_EQ(scene.bag->Slots(), 8);
  EXPECT_EQ(scene.world.store.GetInt("invslots"), 8);
  EXPECT_EQ(log.Errors().size(), 1u);

  scene.Restart();
  engine::Log::Capture again;
  scene.Build();
  EXPECT_EQ(scene.bag->Slots(), 8);
  EXPECT_TRUE(again.Errors().empty()) << "nothing was missing the second time";
}

TEST(ParticleSpawn, ACopyPlaysAtTheSpotAtTheTopLevelAndGoesAfterThreeSeconds) {
  GameWorld world;
  engine::SceneObject& spot = world.Scene().CreateObject("Spot");
  spot.SetWorldPosition({2.0f, -1.5f, 0.0f});
  spot.SetWorldRotation(40.0f);
  auto& spawn = world.Scene().CreateObject("Spawner").Add<game::ParticleSpawn>();
  spawn.particlesTransform = &spot;
  spawn.particles = engine::Template(std::make_shared<SlotAddButtonSource>());
  world.Frame();

  spawn.SpawnParticles();
  engine::SceneObject* copy = world.Scene().FindByPath("SlotAddButton(Clone)");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Parent(), nullptr);
  EXPECT_FLOAT_EQ(copy->WorldPosition().x, 2.0f);
  EXPECT_FLOAT_EQ(copy->WorldPosition().y, -1.5f);
  // The copy takes the spot's position but not its rotation of 40.
  EXPECT_FLOAT_EQ(copy->WorldRotation(), 0.0f);
  // The copy is destroyed later, so its end is read from the handle, which turns false, and not
  // from the raw pointer.
  const engine::Handle<engine::SceneObject> handle(copy);
  // The two counts enclose three seconds for a frame of about a sixtieth: 170 frames make 2.83 s,
  // 190 make 3.17 s.
  for (int k = 0; k < 170; ++k) world.Frame();
  EXPECT_TRUE(handle) << "still there before three seconds";
  for (int k = 0; k < 20; ++k) world.Frame();
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace game_test
