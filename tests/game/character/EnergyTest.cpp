#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "game/character/EnergyManager.h"
#include "tests/game/interact/IslandFixture.h"

namespace game_test {
namespace {

// The energy bar of an island whose store already holds `stored` (nothing: a first launch), after
// its first frame; onLowEnergy counts its invokes.
class EnergyBar {
 public:
  explicit EnergyBar(std::optional<int> stored, int maxEnergy = 100) {
    if (stored) island.world.store.SetInt("energy", *stored);
    island.Energy().maxEnergy = maxEnergy;
    island.Energy().onLowEnergy.Add([this] { ++lowEnergyCalls; });
    island.Step();
  }

  game::EnergyManager& Energy() { return island.Energy(); }
  std::string Text() { return island.EnergyText().Text(); }
  float Fill() { return island.EnergyBar().fillAmount; }
  int Stored() { return island.world.store.GetInt("energy"); }

  Island island;
  int lowEnergyCalls = 0;
};

TEST(Energy, TheFirstLaunchStartsFullAndWritesTheStoreAtOnce) {
  EnergyBar bar(std::nullopt);

  EXPECT_EQ(bar.Energy().currentEnergy, 100);
  EXPECT_EQ(bar.Text(), "100/100");
  EXPECT_FLOAT_EQ(bar.Fill(), 1.0f);
  const auto& journal = bar.island.world.store.journal;
  EXPECT_NE(std::find(journal.begin(), journal.end(), "set energy=100"), journal.end());
}

TEST(Energy, ALaterLaunchContinuesFromTheStoredEnergy) {
  EnergyBar bar(std::nullopt);
  bar.Energy().TakeEnergy(35);
  bar.island.world.Restart();
  engine::SceneObject& hud = bar.island.world.Scene().CreateObject("Energy");
  auto& relaunched = hud.Add<game::EnergyManager>();
  relaunched.energyText = &bar.island.world.Scene().CreateObject("Text", &hud).Add<engine::UiText>();
  bar.island.world.Frame();

  EXPECT_EQ(relaunched.currentEnergy, 65);
  EXPECT_EQ(relaunched.energyText->Text(), "65/100");
}

struct EnergyCase {
  const char* name;
  int start;
  std::function<std::optional<bool>(game::EnergyManager&)> act;
  std::optional<bool> answer;
  int after;
  int lowEnergyCalls;
  std::string text;
};

void PrintTo(const EnergyCase& c, std::ostream* out) { *out << c.name; }

class EnergyChange : public ::testing::TestWithParam<EnergyCase> {};

TEST_P(EnergyChange, KeepsTheEnergyBetweenZeroAndTheMaximumAndShowsAndStoresIt) {
  const EnergyCase& c = GetParam();
  EnergyBar bar(c.start);

  EXPECT_EQ(c.act(bar.Energy()), c.answer);

  EXPECT_EQ(bar.Energy().currentEnergy, c.after);
  EXPECT_EQ(bar.lowEnergyCalls, c.lowEnergyCalls);
  EXPECT_EQ(bar.Text(), c.text);
  EXPECT_FLOAT_EQ(bar.Fill(), static_cast<float>(c.after) / 100.0f);
  EXPECT_EQ(bar.Stored(), c.after);
}

std::function<std::optional<bool>(game::EnergyManager&)> CanTake(int amount) {
  return [amount](game::EnergyManager& energy) { return std::optional<bool>(energy.CanTakeEnergy(amount)); };
}
std::function<std::optional<bool>(game::EnergyManager&)> Take(int amount) {
  return [amount](game::EnergyManager& energy) {
    energy.TakeEnergy(amount);
    return std::optional<bool>();
  };
}
std::function<std::optional<bool>(game::EnergyManager&)> Add(int amount) {
  return [amount](game::EnergyManager& energy) {
    energy.AddEnergy(amount);
    return std::optional<bool>();
  };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnergyChange,
    ::testing::Values(EnergyCase{"AskingForAllThatIsLeftIsAllowed", 5, CanTake(5), true, 5, 0, "5/100"},
                      EnergyCase{"AskingForOneMoreIsRefusedAndCallsForFood", 5, CanTake(6), false, 5, 1,
                                 "5/100"},
                      EnergyCase{"AskingAtZeroForNothingIsAllowed", 0, CanTake(0), true, 0, 0, "0/100"},
                      EnergyCase{"TakingMoreThanIsLeftStopsAtZero", 5, Take(7), {}, 0, 0, "0/100"},
                      EnergyCase{"TakingSomeLeavesTheRest", 100, Take(30), {}, 70, 0, "70/100"},
                      EnergyCase{"AddingPastTheMaximumStopsThere", 90, Add(20), {}, 100, 0, "100/100"},
                      EnergyCase{"AddingBelowTheMaximumAddsAll", 40, Add(25), {}, 65, 0, "65/100"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Energy, EveryRefusedTestCallsForFoodAgain) {
  EnergyBar bar(1);
  EXPECT_FALSE(bar.Energy().CanTakeEnergy(2));
  EXPECT_FALSE(bar.Energy().CanTakeEnergy(3));
  EXPECT_EQ(bar.lowEnergyCalls, 2);
}

TEST(Energy, AStoredValueAboveALoweredMaximumShowsUntilAddingCapsIt) {
  EnergyBar bar(120, 100);
  EXPECT_EQ(bar.Energy().currentEnergy, 120);
  EXPECT_EQ(bar.Text(), "120/100");
  EXPECT_EQ(bar.Energy().RestoredEnergy(), -20);

  bar.Energy().TakeEnergy(5);
  EXPECT_EQ(bar.Text(), "115/100");

  bar.Energy().AddEnergy(1);
  EXPECT_EQ(bar.Energy().currentEnergy, 100);
  EXPECT_EQ(bar.Text(), "100/100");
  EXPECT_EQ(bar.Stored(), 100);
}

}  // namespace
}  // namespace game_test
