/*
 * Checks a bounded energy value together with its text, its fill and its stored copy under the key
 * "energy". A test puts a value in the store, runs the first frame so that the manager reads it,
 * then acts on the manager and compares what is held, shown and stored. The tables carry their
 * actions as functions built by CanTake, Take and Add, which give questions and changes one common
 * shape.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "game/character/EnergyManager.h"
#include "tests/game/interact/IslandFixture.h"

namespace game_test {
namespace {

// The energy bar of an island whose store already holds `stored` (nothing: a first launch), after
// its first frame; onLowEnergy counts its invokes.
class EnergyBar {
 public:
  explicit EnergyBar(std::optional<int> stored, int maxEnergy = 100) {
    // The store is filled before the first frame, because that frame reads it; without a value the
    // key stays absent, which is not the same as a stored 0.
    if (stored) island.world.store.SetInt("energy", *stored);
    island.Energy().maxEnergy = maxEnergy;
    // The listener keeps `this`, so a bar has to stay where it was built.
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
  // No test code has changed the energy by now, so this entry can come only from the first frame.
  // It is searched for, which leaves room for other entries in the journal.
  const auto& journal = bar.island.world.store.journal;
  EXPECT_NE(std::find(journal.begin(), journal.end(), "set energy=100"), journal.end());
}

TEST(Energy, ALaterLaunchContinuesFromTheStoredEnergy) {
  EnergyBar bar(std::nullopt);
  bar.Energy().TakeEnergy(35);
  bar.island.world.Restart();
  // The new scene gets a manager and a text built by hand, linked before the frame that shows the
  // energy. The store alone carries the 100 - 35 = 65 over, and the maximum of 100 is the
  // manager's own, as none is set here.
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
  // Empty for an action that gives no answer, so that a refusal (false) stays distinct from "not
  // asked".
  std::optional<bool> answer;
  int after;
  int lowEnergyCalls;
  std::string text;
};

// GoogleTest finds this by the type's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const EnergyCase& c, std::ostream* out) { *out << c.name; }

class EnergyChange : public ::testing::TestWithParam<EnergyCase> {};

TEST_P(EnergyChange, KeepsTheEnergyBetweenZeroAndTheMaximumAndShowsAndStoresIt) {
  const EnergyCase& c = GetParam();
  EnergyBar bar(c.start);

  // Two empty optionals compare equal, so the cases that take or add pass here and are judged by
  // the state below.
  EXPECT_EQ(c.act(bar.Energy()), c.answer);

  EXPECT_EQ(bar.Energy().currentEnergy, c.after);
  EXPECT_EQ(bar.lowEnergyCalls, c.lowEnergyCalls);
  EXPECT_EQ(bar.Text(), c.text);
  // The divisor is the default maximum of EnergyBar: 65 left gives a fill of 0.65.
  EXPECT_FLOAT_EQ(bar.Fill(), static_cast<float>(c.after) / 100.0f);
  EXPECT_EQ(bar.Stored(), c.after);
}

std::function<std::optional<bool>(game::EnergyManager&)> CanTake(int amount) {
  return [amount](game::EnergyManager& energy) { return std::optional<bool>(energy.CanTakeEnergy(amount)); };
}
std::function<std::optional<bool>(game::EnergyManager&)> Take(int amount) {
  // The change has no result to report, so the empty optional stands in for one.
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

// With 5 left, asking for 6 is refused, leaves the 5 alone and makes one call, while taking 7 ends
// at 0 with no call: the low energy event belongs to the refused question and not to running out.
// The names become part of the test names, so they must be unique and free of spaces.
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

// A refusal leaves no mark that would silence the next: 2 and 3 asked of 1 make two calls.
TEST(Energy, EveryRefusedTestCallsForFoodAgain) {
  EnergyBar bar(1);
  EXPECT_FALSE(bar.Energy().CanTakeEnergy(2));
  EXPECT_FALSE(bar.Energy().CanTakeEnergy(3));
  EXPECT_EQ(bar.lowEnergyCalls, 2);
}

// What a stored energy reads as with a maximum of 100. A value out of range is clamped with one
// error line naming the key; a text there reads as absent (a full bar). Either way the stored
// value is left as it is until the energy changes.
struct StoredEnergyCase {
  const char* name;
  // An int or a text, so that one table covers both a number out of range and a value of the wrong
  // type.
  std::variant<int, std::string> stored;
  int energy;
  bool error;
};

// The limits themselves, 0 and 100, are in range and log nothing; 101 is the first value above and
// is cut to 100 with an error.
const StoredEnergyCase kStoredEnergyCases[] = {
    {"InRange", 37, 37, false},
    {"Empty", 0, 0, false},
    {"Full", 100, 100, false},
    {"AboveALoweredMaximum", 101, 100, true},
    {"Negative", -100, 0, true},
    {"TheSmallestInt", std::numeric_limits<int>::min(), 0, true},
    {"TheLargestInt", std::numeric_limits<int>::max(), 100, true},
    {"AText", std::string("lots"), 100, true},
};

void PrintTo(const StoredEnergyCase& c, std::ostream* out) { *out << c.name; }

class StoredEnergy : public ::testing::TestWithParam<StoredEnergyCase> {};

TEST_P(StoredEnergy, IsReadBoundedAndLeftInTheStoreUntilTheEnergyChanges) {
  const StoredEnergyCase& c = GetParam();
  Island island;
  // The generic lambda is compiled for each alternative, so Put receives a real int or a real
  // string.
  std::visit([&](const auto& value) { Put(island.world.store, "energy", value); }, c.stored);
  // Drops the entry of the setup's own write; what the journal holds later comes from the first
  // frame.
  island.world.store.journal.clear();
  // The capture has to begin before the step, as that is when the value is read and the error
  // logged.
  engine::Log::Capture log;

  island.Step();

  EXPECT_EQ(island.Energy().currentEnergy, c.energy);
  EXPECT_EQ(island.EnergyText().Text(), std::to_string(c.energy) + "/100");
  // The restored energy is the gap up to the maximum: 63 for a stored 37, and 0 for a full bar.
  EXPECT_EQ(island.Energy().RestoredEnergy(), 100 - c.energy);
  const std::vector<std::string> errors = log.Errors();
  // An assertion that ends the test, so that errors[0] below is never read from an empty list.
  ASSERT_EQ(errors.size(), c.error ? 1u : 0u);
  if (c.error) {
    EXPECT_NE(errors[0].find("\"energy\""), std::string::npos) << errors[0];
  }
  EXPECT_TRUE(island.world.store.journal.empty());

  // Taking nothing still counts as a change and writes the bounded value: a stored -100 becomes 0,
  // and the text becomes 100.
  island.Energy().TakeEnergy(0);
  EXPECT_EQ(island.world.store.GetInt("energy"), c.energy);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredEnergy, ::testing::ValuesIn(kStoredEnergyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Energy, ChangesByTheLargestAmountsSaturateInsteadOfWrappingRound) {
  // A negative amount works the other way round, so taking the smallest int fills the bar and
  // adding it empties the bar. Its negation does not fit in an int, and 50 plus the largest int
  // does not either, so the results must be bounded without passing through such a sum.
  const struct {
    int start;
    std::function<std::optional<bool>(game::EnergyManager&)> act;
    std::optional<bool> answer;
    int after;
  } cases[] = {
      {50, Add(std::numeric_limits<int>::max()), {}, 100},
      {50, Take(std::numeric_limits<int>::min()), {}, 100},
      {50, Take(std::numeric_limits<int>::max()), {}, 0},
      {50, Add(std::numeric_limits<int>::min()), {}, 0},
      {0, CanTake(std::numeric_limits<int>::min()), true, 0},
      {100, CanTake(std::numeric_limits<int>::max()), false, 100},
  };
  for (const auto& c : cases) {
    // Each row gets an island of its own, so no row starts from the energy another one left.
    EnergyBar bar(c.start);
    EXPECT_EQ(c.act(bar.Energy()), c.answer);
    EXPECT_EQ(bar.Energy().currentEnergy, c.after);
    EXPECT_EQ(bar.Stored(), c.after);
  }
}

}  // namespace
}  // namespace game_test
