#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/StoreKeys.h"
#include "game/tutorial/FirstLaunch.h"
#include "game/tutorial/Tuttorial.h"
#include "game/tutorial/TuttorialStepTrigger.h"
#include "tests/game/GameFixture.h"

namespace {

using game::TuttorialStepTrigger;

// A chain of numbered steps laid out like the scene's: each step's switch shows the objects of
// the next number. The program's start is played by resetting the chain's current number, which
// only a new process does in the game.
class Chain : public ::testing::Test {
 protected:
  static constexpr int kSteps = 6;

  game_test::GameWorld world;
  std::vector<TuttorialStepTrigger*> triggers;
  std::vector<int> switches = std::vector<int>(kSteps, 0);
  std::vector<int> reports = std::vector<int>(kSteps, 0);

  // Builds one trigger per number, the objects created in `order`, then runs the first frame.
  void Build(const std::vector<int>& order) {
    triggers.assign(kSteps, nullptr);
    for (int index : order) {
      engine::SceneObject& object = world.Scene().CreateObject("Step" + std::to_string(index));
      auto& trigger = object.Add<TuttorialStepTrigger>();
      trigger.index = index;
      trigger.analyticsEvent.Add([this, index] { ++reports[index]; });
      triggers[index] = &trigger;
    }
    for (int index = 0; index < kSteps; ++index) {
      triggers[index]->stepSwitch.Add([this, index] {
        ++switches[index];
        if (index + 1 < kSteps) triggers[index + 1]->Object().Show();
      });
    }
    world.Frame();
  }

  void Relaunch(const std::vector<int>& order) {
    world.Restart();
    std::fill(switches.begin(), switches.end(), 0);
    std::fill(reports.begin(), reports.end(), 0);
    Build(order);
  }

  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (const TuttorialStepTrigger* trigger : triggers)
      if (trigger->Object().IsActiveInScene()) shown.push_back(trigger->index);
    return shown;
  }

  static std::vector<int> InOrder() { return {0, 1, 2, 3, 4, 5}; }
};

TEST_F(Chain, AFreshStartShowsOnlyTheFirstStep) {
  Build(InOrder());
  EXPECT_EQ(Shown(), std::vector<int>{0});
  EXPECT_EQ(TuttorialStepTrigger::currentStep, 0);
}

TEST_F(Chain, PassingAStepSavesItReportsItOnceAndHandsOn) {
  Build(InOrder());
  triggers[0]->StepPass();
  EXPECT_EQ(Shown(), std::vector<int>{1});
  EXPECT_EQ(TuttorialStepTrigger::currentStep, 1);
  EXPECT_EQ(world.store.GetInt(game::store_keys::TutorialStep(0)), 1);
  EXPECT_EQ(reports[0], 1);

  // A second pass of a passed step reports nothing and, no longer current, hands nothing on.
  game_test::Heard<int> heard(TuttorialStepTrigger::OnStepSwitch);
  triggers[0]->StepPass();
  EXPECT_EQ(reports[0], 1);
  EXPECT_EQ(heard.Count(), 0u);
  EXPECT_EQ(TuttorialStepTrigger::currentStep, 1);
  EXPECT_EQ(Shown(), std::vector<int>{1});
}

// The step's action may not be there any more (an island bought early), so it is not asked for again.
TEST_F(Chain, AStepDoneEarlyIsPassedOverWhenTheChainReachesIt) {
  Build(InOrder());
  triggers[2]->StepPass();
  EXPECT_EQ(world.store.GetInt(game::store_keys::TutorialStep(2)), 1);
  EXPECT_EQ(TuttorialStepTrigger::currentStep, 0);
  EXPECT_EQ(Shown(), std::vector<int>{0});

  triggers[0]->StepPass();
  triggers[1]->StepPass();
  EXPECT_EQ(Shown(), std::vector<int>{3});
  EXPECT_EQ(TuttorialStepTrigger::currentStep, 3);
  EXPECT_EQ(switches[2], 1);
  EXPECT_EQ(reports[2], 1);
}

// A request handed over before its step would otherwise mark the step passed before its time.
TEST_F(Chain, APassOnlyWhileCurrentIsIgnoredBeforeTheStepComesUp) {
  Build(InOrder());
  triggers[2]->CurrentStepPass();
  EXPECT_EQ(world.store.GetInt(game::store_keys::TutorialStep(2)), 0);
  EXPECT_EQ(reports[2], 0);

  triggers[0]->StepPass();
  triggers[1]->StepPass();
  triggers[2]->CurrentStepPass();
  EXPECT_EQ(world.store.GetInt(game::store_keys::TutorialStep(2)), 1);
  EXPECT_EQ(Shown(), std::vector<int>{3});
}

TEST_F(Chain, NextStepOnAStepThatIsNotCurrentLeavesItAlone) {
  Build(InOrder());
  triggers[3]->Object().Show();
  triggers[3]->NextStep();
  EXPECT_TRUE(triggers[3]->Object().IsActiveInScene());
  EXPECT_EQ(switches[3], 0);
  EXPECT_EQ(TuttorialStepTrigger::currentStep, 0);
}

TEST_F(Chain, TriggersSharingANumberAllHideWhenOneIsPassed) {
  Build(InOrder());
  engine::SceneObject& twinObject = world.Scene().CreateObject("Step0Twin");
  auto& twin = twinObject.Add<TuttorialStepTrigger>();
  int twinSwitches = 0;
  twin.stepSwitch.Add([&twinSwitches] { ++twinSwitches; });
  world.Frame();
  ASSERT_TRUE(twinObject.IsActiveInScene());

  triggers[0]->StepPass();
  EXPECT_FALSE(twinObject.IsActiveInScene());
  EXPECT_EQ(twinSwitches, 1);
  // The passed trigger hears its own event and then hands on: its switch runs twice.
  EXPECT_EQ(switches[0], 2);
  EXPECT_EQ(Shown(), std::vector<int>{1});
}

// A relaunch runs through the passed steps to the first one not passed, whatever order the
// scene activates the triggers in.
TEST_F(Chain, ARelaunchResumesAtTheFirstStepNotPassedInAnyActivationOrder) {
  const std::vector<std::vector<int>> orders = {InOrder(), {5, 4, 3, 2, 1, 0}, {3, 0, 5, 1, 4, 2}};
  for (const std::vector<int>& order : orders) {
    SCOPED_TRACE(::testing::PrintToString(order));
    Relaunch(InOrder());
    for (int index = 0; index < 3; ++index) triggers[index]->StepPass();
    Relaunch(order);
    EXPECT_EQ(TuttorialStepTrigger::currentStep, 3);
    EXPECT_EQ(Shown(), std::vector<int>{3});
    EXPECT_EQ(switches, (std::vector<int>{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(reports, std::vector<int>(kSteps, 0));
  }
}

// A step passed early in an earlier run must not stay shown once the chain reaches it.
TEST_F(Chain, AStepPassedEarlyInAnEarlierRunHandsOnAfterARelaunch) {
  Build(InOrder());
  triggers[4]->StepPass();
  triggers[0]->StepPass();
  Relaunch({5, 4, 3, 2, 1, 0});
  EXPECT_EQ(Shown(), std::vector<int>{1});
  triggers[1]->StepPass();
  triggers[2]->StepPass();
  triggers[3]->StepPass();
  EXPECT_EQ(TuttorialStepTrigger::currentStep, 5);
  EXPECT_EQ(Shown(), std::vector<int>{5});
}

TEST_F(Chain, TheGuideEndsAfterAsManySwitchesAsItHasSteps) {
  auto& guide = world.Scene().CreateObject("Tutorial").Add<game::Tuttorial>();
  guide.tuttorialSteps.resize(3);
  world.Frame();
  EXPECT_TRUE(game::Tuttorial::IsGoing);
  engine::Log::Capture log;
  guide.StepSwitch(0);
  guide.StepSwitch(1);
  EXPECT_TRUE(game::Tuttorial::IsGoing);
  guide.StepSwitch(2);
  EXPECT_FALSE(game::Tuttorial::IsGoing);
  guide.StepSwitch(3);
  EXPECT_EQ(log.Debugs(), (std::vector<std::string>{"endTuttor", "endTuttor"}));
}

struct LaunchCase {
  const char* name;
  bool stored;
  int value;
  bool first;
};

TEST(FirstLaunch, TellsTheFirstLaunchByTheStoredMark) {
  const LaunchCase cases[] = {
      {"absent", false, 0, true}, {"zero", true, 0, true},   {"negative", true, -4, true},
      {"one", true, 1, false},    {"mark", true, 10, false},
  };
  for (const LaunchCase& c : cases) {
    SCOPED_TRACE(c.name);
    game_test::GameWorld world;
    if (c.stored) world.store.SetInt(game::store_keys::kFirstLaunch, c.value);
    auto& launch = world.Scene().CreateObject("FirstLaunch").Add<game::FirstLaunch>();
    int first = 0;
    int next = 0;
    launch.OnFirstLaunch.Add([&first] { ++first; });
    launch.OnNextLaunch.Add([&next] { ++next; });
    world.Frame();
    EXPECT_EQ(first, c.first ? 1 : 0);
    EXPECT_EQ(next, c.first ? 0 : 1);
    EXPECT_EQ(world.store.GetInt(game::store_keys::kFirstLaunch), c.first ? 10 : c.value);
  }
}

TEST(FirstLaunch, AStoredTextReadsAsAFirstLaunchAndIsReplacedByTheMark) {
  game_test::GameWorld world;
  world.store.SetText(game::store_keys::kFirstLaunch, "yes");
  auto& launch = world.Scene().CreateObject("FirstLaunch").Add<game::FirstLaunch>();
  int first = 0;
  launch.OnFirstLaunch.Add([&first] { ++first; });
  world.Frame();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(world.store.GetInt(game::store_keys::kFirstLaunch), 10);
}

}  // namespace
