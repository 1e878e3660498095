#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiButton.h"
#include "game/bag/Inventory.h"
#include "game/food/EnergyPanel.h"
#include "game/food/FoodChooseButton.h"
#include "game/interact/TakedInteractable.h"
#include "game/tasks/TaskPanel.h"
#include "game/tutorial/FoodTuttorialStep.h"
#include "game/tutorial/TuttorialStepTrigger.h"
#include "game/windows/UIWindowBehaviour.h"
#include "tests/Frame.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using tidepaw_test::kFrame;
const std::string kPanel = "Canvas/EnergyPanel(Clone)";

// The shipped game launched on a store prepared as a player would leave it: the guide's steps
// passed so far and whatever else the case needs. The advert consent is answered, so no window
// holds the taps.
class ShippedTutorial {
 public:
  // The store is filled before the session is built, since the session decides from it where the
  // guide resumes. `stepsPassed` marks the steps below it: 4 marks 0 to 3, which leaves step 4 as
  // the first one not passed. One frame has already run when the constructor returns.
  ShippedTutorial(int stepsPassed, const std::map<std::string, std::string>& texts = {},
                  const std::map<std::string, int>& numbers = {}) {
    store.SetInt("adsConsent", 1);
    for (int step = 0; step < stepsPassed; ++step) store.SetInt("Tuttorial" + std::to_string(step), 1);
    for (const auto& [key, value] : texts) store.SetText(key, value);
    for (const auto& [key, value] : numbers) store.SetInt(key, value);
    session_ = std::make_unique<app::GameSession>(TIDEPAW_CONTENT_DIR, store, platform_, 1);
    Frame();
  }

  // Declared before `session_`, so it is destroyed after the session that works on it.
  RecordingPrefsStore store;

  engine::Scene& Scene() { return session_->Scene(); }
  void Frame() { Scene().Tick(kFrame); }
  void Advance(float seconds) {
    // Adding a half before the cut to int rounds to the nearest whole frame, so a quotient that
    // lands just under a whole number does not lose a frame.
    for (int frame = static_cast<int>(seconds / kFrame + 0.5f); frame > 0; --frame) Frame();
  }
  // A path that finds nothing counts as not shown, just like a hidden object.
  bool Shown(const std::string& path) {
    const engine::SceneObject* object = Scene().FindByPath(path);
    return object != nullptr && object->IsActiveInScene();
  }
  bool Passed(int step) { return store.GetInt("Tuttorial" + std::to_string(step)) > 0; }
  game::FoodTuttorialStep& FoodStep() {
    return *Scene().FindByPath("Tutorial/Step3")->Get<game::FoodTuttorialStep>();
  }
  // The panel is a copy made from a template, hence the `(Clone)` in its path. It is looked up
  // only after the click and two frames, and the result is used unchecked, so the scene must have
  // the plus button and the click must open the panel.
  game::EnergyPanel& OpenPanel() {
    Scene().FindByPath("Canvas/EnergyBar/Plus")->Get<engine::UiButton>()->Click();
    Frame();
    Frame();
    return *Scene().FindByPath(kPanel)->Get<game::EnergyPanel>();
  }
  // Active pointer copies of a template under the energy panel.
  int PointersInPanel(const std::string& templateName) {
    int found = 0;
    // The walk goes over the whole scene; the copies are told apart by their name alone.
    Scene().Walk([&](engine::SceneObject& object) {
      if (object.Name() == templateName + "(Clone)" && object.IsActiveInScene()) ++found;
    });
    return found;
  }

 private:
  engine::Platform platform_;
  std::unique_ptr<app::GameSession> session_;
};

TEST(ShippedTaskWait, TheRequestForStoneBlocksPassesStepFourAtOnceOrAsSoonAsItComes) {
  // Request index 1 asks for stone blocks; index 0 for wood.
  const struct {
    int task;
    bool passedAtLaunch;
  } cases[] = {{1, true}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("request " + std::to_string(c.task));
    ShippedTutorial game(4, {{"bag", "3,Wood"}}, {{"Task", c.task}});
    game.Frame();
    EXPECT_EQ(game.Passed(4), c.passedAtLaunch);
    EXPECT_EQ(game.Shown("Tutorial/Step5"), c.passedAtLaunch);
  }
}

TEST(ShippedTaskWait, StepFourPassesWithinAFewTenthsOfTheStoneBlockRequestComing) {
  ShippedTutorial game(4, {{"bag", "3,Wood"}});
  game::TaskPanel& board = *game::TaskPanel::Instance;
  board.CompleteTask();
  board.ClaimReward();
  // The next request comes some time after the reward is claimed. The two waits bracket it: at 9.5
  // seconds step 4 is still open, and by 10.4 seconds the request has come and the step has
  // passed.
  game.Advance(9.5f);
  EXPECT_FALSE(game.Passed(4));
  game.Advance(0.9f);
  ASSERT_EQ(board.CurrentTaskItem()->Name, "Stone Block");
  EXPECT_TRUE(game.Passed(4));
  EXPECT_TRUE(game.Shown("Tutorial/Step5"));
}

TEST(ShippedFoodStep, BerriesHeldWhenTheStepComesUpStartItAtOnce) {
  ShippedTutorial game(3, {{"bag", "2,Berries"}});
  // No further frame is run here: the constructor's single frame must be enough for the step to
  // skip its bush pointer.
  EXPECT_TRUE(game.Shown("Tutorial/Step3"));
  EXPECT_FALSE(game.Shown("Tutorial/Step3/TutorialPointer"));
  EXPECT_TRUE(game.Shown("Tutorial/Step3/BagHint"));
}

TEST(ShippedFoodStep, WithoutBerriesTheBushPointerStaysUntilABushIsPicked) {
  ShippedTutorial game(3, {{"bag", "24,Axe"}});
  EXPECT_TRUE(game.Shown("Tutorial/Step3/TutorialPointer"));
  EXPECT_FALSE(game.Shown("Tutorial/Step3/BagHint"));
  game.Scene().FindByPath("World/Home/BerryBush2")->Get<game::TakedInteractable>()->Interaction();
  game.Advance(1.0f);
  EXPECT_FALSE(game.Shown("Tutorial/Step3/TutorialPointer"));
  EXPECT_TRUE(game.Shown("Tutorial/Step3/BagHint"));
}

TEST(ShippedFoodStep, EverySlotWithBerriesGetsAPointerAndATapOnEitherMovesTheTrackedOneToEat) {
  for (const std::size_t tapped : {std::size_t{0}, std::size_t{1}}) {
    SCOPED_TRACE("tap on berries slot " + std::to_string(tapped));
    // The bag text gives the counts first and then the names, so this is two stacks of two
    // berries, and each gets a pointer of its own.
    ShippedTutorial game(3, {{"bag", "2,2,Berries,Berries"}}, {{"energy", 50}});
    game::EnergyPanel& panel = game.OpenPanel();
    EXPECT_EQ(game.PointersInPanel("FoodPointer"), 2);
    const engine::SceneObject* tracked = game.FoodStep().PointerOnScene();
    ASSERT_NE(tracked, nullptr);
    EXPECT_EQ(tracked->Parent(), &panel.Object());
    // Either tap must end alike: two food pointers and no eat pointer become one of each. Choosing
    // the food does not pass the step yet; only eating it does.
    panel.UIItems().at(tapped)->Object().Get<engine::UiButton>()->Click();
    game.Frame();
    EXPECT_EQ(game.PointersInPanel("FoodPointer"), 1);
    EXPECT_EQ(game.PointersInPanel("EatPointer"), 1);
    EXPECT_FALSE(game.Passed(3));

    game.Scene().FindByPath(kPanel + "/EatButton")->Get<engine::UiButton>()->Click();
    game.Frame();
    EXPECT_TRUE(game.Passed(3));
    // Passing hides every pointer of the step, tracked or not, and shows the next step.
    EXPECT_EQ(game.PointersInPanel("FoodPointer"), 0);
    EXPECT_EQ(game.PointersInPanel("EatPointer"), 0);
    EXPECT_FALSE(game.Shown("Tutorial/Step3"));
    EXPECT_TRUE(game.Shown("Tutorial/Step4"));
    EXPECT_EQ(game::TuttorialStepTrigger::currentStep, 4);
  }
}

TEST(ShippedFoodStep, APanelCheckWithNoPanelOpenAndASecondEatAfterThePassDoNothing) {
  ShippedTutorial game(3, {{"bag", "2,Berries"}}, {{"energy", 50}});
  game.FoodStep().CheckPanel();
  game.Frame();
  EXPECT_EQ(game.FoodStep().PointerOnScene(), nullptr);

  game.OpenPanel();
  // The step is passed directly here, without eating, after its tracked pointer has been removed.
  game.FoodStep().DeletePointer();
  game.FoodStep().StepPass();
  game.Frame();
  ASSERT_TRUE(game.Passed(3));
  // Emptied after the first pass, so anything found in the journal below would come from the
  // second one.
  game.store.journal.clear();
  game.FoodStep().StepPass();
  game.Frame();
  EXPECT_TRUE(game.store.journal.empty());
  EXPECT_EQ(game::TuttorialStepTrigger::currentStep, 4);
}

TEST(ShippedChain, ASceneBuiltAgainStartsTheChainAtItsFirstNumber) {
  { ShippedTutorial later(6); }
  ShippedTutorial fresh(0);
  EXPECT_EQ(game::TuttorialStepTrigger::currentStep, 0);
  EXPECT_TRUE(fresh.Shown("Tutorial/Step0"));
  EXPECT_FALSE(fresh.Shown("Tutorial/Step6"));
}

}  // namespace
}  // namespace game_test
