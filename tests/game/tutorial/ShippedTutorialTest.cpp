#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "game/bag/Inventory.h"
#include "game/food/EnergyPanel.h"
#include "game/food/FoodChooseButton.h"
#include "game/interact/TakedInteractable.h"
#include "game/tasks/TaskPanel.h"
#include "game/tutorial/FoodTuttorialStep.h"
#include "game/tutorial/TutorialBubble.h"
#include "game/tutorial/TutorialSpeech.h"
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
  ShippedTutorial(int stepsPassed, const std::map<std::string, std::string>& texts = {},
                  const std::map<std::string, int>& numbers = {}, engine::Display display = {}) {
    platform_.display = display;
    store.SetInt("adsConsent", 1);
    for (int step = 0; step < stepsPassed; ++step) store.SetInt("Tuttorial" + std::to_string(step), 1);
    for (const auto& [key, value] : texts) store.SetText(key, value);
    for (const auto& [key, value] : numbers) store.SetInt(key, value);
    session_ = std::make_unique<app::GameSession>(TIDEPAW_CONTENT_DIR, store, platform_, 1);
    Frame();
  }

  RecordingPrefsStore store;

  engine::Scene& Scene() { return session_->Scene(); }
  void Frame() { Scene().Tick(kFrame); }
  void Advance(float seconds) {
    for (int frame = static_cast<int>(seconds / kFrame + 0.5f); frame > 0; --frame) Frame();
  }
  bool Shown(const std::string& path) {
    const engine::SceneObject* object = Scene().FindByPath(path);
    return object != nullptr && object->IsActiveInScene();
  }
  // The words the guide's bubble says now.
  std::string Speaking() {
    const game::TutorialBubble* bubble = Scene().FindByPath("TutorialBubble")->Get<game::TutorialBubble>();
    return bubble->Speaker() != nullptr ? bubble->Speaker()->textKey : "";
  }
  bool Passed(int step) { return store.GetInt("Tuttorial" + std::to_string(step)) > 0; }
  game::FoodTuttorialStep& FoodStep() {
    return *Scene().FindByPath("Tutorial/Step3")->Get<game::FoodTuttorialStep>();
  }
  game::EnergyPanel& OpenPanel() {
    Scene().FindByPath("Canvas/EnergyBar/Plus")->Get<engine::UiButton>()->Click();
    Frame();
    Frame();
    return *Scene().FindByPath(kPanel)->Get<game::EnergyPanel>();
  }
  // Active pointer copies of a template under the energy panel.
  int PointersInPanel(const std::string& templateName) {
    int found = 0;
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
  game.Advance(9.5f);
  EXPECT_FALSE(game.Passed(4));
  game.Advance(0.9f);
  ASSERT_EQ(board.CurrentTaskItem()->Name, "Stone Block");
  EXPECT_TRUE(game.Passed(4));
  EXPECT_TRUE(game.Shown("Tutorial/Step5"));
}

TEST(ShippedFoodStep, BerriesHeldWhenTheStepComesUpStartItAtOnce) {
  ShippedTutorial game(3, {{"bag", "2,Berries"}});
  EXPECT_TRUE(game.Shown("Tutorial/Step3"));
  EXPECT_FALSE(game.Shown("Tutorial/Step3/TutorialPointer"));
  EXPECT_TRUE(game.Shown("Tutorial/Step3/BagHint"));
}

TEST(ShippedFoodStep, TheBagPawStandsOverWhicheverSlotHoldsTheBerries) {
  for (const std::size_t slot : {std::size_t{0}, std::size_t{3}, std::size_t{6}}) {
    SCOPED_TRACE("berries in slot " + std::to_string(slot));
    // Wood in the slots before it, then the berries: the saved list gives the counts, then the names.
    std::string counts, names;
    for (std::size_t k = 0; k <= slot; ++k) {
      counts += k == slot ? "2," : "1,";
      names += k == slot ? "Berries" : "Wood,";
    }
    ShippedTutorial game(3, {{"bag", counts + names}});
    game.Advance(0.1f);
    const engine::SceneObject& paw = *game.Scene().FindByPath("Tutorial/Step3/BagHint/TutorialPointer");
    const engine::SceneObject& view = game::Inventory::Instance->GetUIItems().at(slot)->Object();
    EXPECT_NEAR(paw.WorldPosition().x, view.WorldPosition().x, 0.05f);
    EXPECT_GT(paw.WorldPosition().y, view.WorldPosition().y) << "the paw stands over the slot";
  }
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
    ShippedTutorial game(3, {{"bag", "2,2,Berries,Berries"}}, {{"energy", 50}});
    game::EnergyPanel& panel = game.OpenPanel();
    EXPECT_EQ(game.PointersInPanel("FoodPointer"), 2);
    const engine::SceneObject* tracked = game.FoodStep().PointerOnScene();
    ASSERT_NE(tracked, nullptr);
    EXPECT_EQ(tracked->Parent(), &panel.UIItems().at(1)->Object()) << "on the later slot with berries";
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

TEST(ShippedFoodStep, BerriesTappedInTheBagLandOnTheTrayAndThePawGoesStraightToEatWithItsWords) {
  ShippedTutorial game(3, {{"bag", "24,2,Axe,Berries"}}, {{"energy", 50}});
  EXPECT_EQ(game.Speaking(), "tut.3b");
  game::Inventory::Instance->GetUIItems().at(1)->ClickOnItem();
  game.Advance(0.2f);
  ASSERT_TRUE(game.Shown(kPanel));
  EXPECT_EQ(game.PointersInPanel("FoodPointer"), 0)
      << "no paw on the tray, where a tap gives the berries back";
  EXPECT_EQ(game.PointersInPanel("EatPointer"), 1);
  EXPECT_EQ(game.Speaking(), "tut.3c");
  game.Scene().FindByPath(kPanel + "/EatButton")->Get<engine::UiButton>()->Click();
  game.Frame();
  EXPECT_TRUE(game.Passed(3));
}

TEST(ShippedFoodStep, APanelCheckWithNoPanelOpenAndASecondEatAfterThePassDoNothing) {
  ShippedTutorial game(3, {{"bag", "2,Berries"}}, {{"energy", 50}});
  game.FoodStep().CheckPanel();
  game.Frame();
  EXPECT_EQ(game.FoodStep().PointerOnScene(), nullptr);

  game.OpenPanel();
  game.FoodStep().DeletePointer();
  game.FoodStep().StepPass();
  game.Frame();
  ASSERT_TRUE(game.Passed(3));
  game.store.journal.clear();
  game.FoodStep().StepPass();
  game.Frame();
  EXPECT_TRUE(game.store.journal.empty());
  EXPECT_EQ(game::TuttorialStepTrigger::currentStep, 4);
}

// A paw in the world points down at its step's object with its lower edge, and a player who taps
// the paw itself reaches that object or the walkable ground around it, never another object.
TEST(ShippedPaws, AWorldPawPointsAtItsStepsObjectAndATapOnItPressesNothingElse) {
  const struct {
    int step;
    std::string paw, object;
  } cases[] = {
      {0, "Tutorial/Step0/TutorialPointer", "World/Home/ToolCrate"},
      {1, "Tutorial/Step1/TutorialPointer", "World/Home/Pine2"},
      {2, "Tutorial/Step2/TutorialPointer", "World/Home/Rock1"},
      {3, "Tutorial/Step3/TutorialPointer", "World/Home/BerryBush2"},
      {5, "Tutorial/Step5/TutorialPointer", "World/Home/Workbench"},
      {8, "Tutorial/Step8/TutorialPointer", "World/Home/StorageShed"},
      {10, "Tutorial/Step10/TutorialPointer", "World/Meadow/Garden"},
  };
  const auto objectAt = [](engine::Scene& scene, engine::Vec3 world) -> std::string {
    const engine::Collider2D* hit = engine::Physics2D::OverlapPoint(scene, world);
    return hit == nullptr || hit->walkable ? "" : hit->Object().Path();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paw);
    ShippedTutorial game(c.step, {}, {{"Island1", 1}});
    game.Frame();
    ASSERT_TRUE(game.Shown(c.paw));
    const engine::SceneObject& paw = *game.Scene().FindByPath(c.paw);
    const engine::Box box = paw.Get<engine::UiRect>()->LocalBox();
    const engine::Vec3 tip = paw.LocalToWorld({box.x + box.w * 0.5f, box.y, 0.0f});
    const engine::Vec3 below = paw.LocalToWorld({box.x + box.w * 0.5f, box.y - box.h * 0.25f, 0.0f});
    const engine::Vec3 middle = paw.LocalToWorld({box.x + box.w * 0.5f, box.y + box.h * 0.5f, 0.0f});
    EXPECT_TRUE(objectAt(game.Scene(), tip) == c.object || objectAt(game.Scene(), below) == c.object)
        << "points at '" << objectAt(game.Scene(), below) << "'";
    const std::string pressed = objectAt(game.Scene(), middle);
    EXPECT_TRUE(pressed.empty() || pressed == c.object) << "a tap on the paw presses " << pressed;
  }
}

// Where an element lies in the world, from its rect as the last layout left it.
engine::Box WorldBox(const engine::SceneObject& object) {
  const engine::Box box = object.Get<engine::UiRect>()->LocalBox();
  const engine::Vec3 low = object.LocalToWorld({box.x, box.y, 0.0f});
  const engine::Vec3 high = object.LocalToWorld({box.x + box.w, box.y + box.h, 0.0f});
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST(ShippedBubble, AStepsWordsStayInSightClearOfTheWindowTheStepNeedsOnEveryScreen) {
  for (const engine::Display display : {engine::Display{540, 960, 1.0f}, engine::Display{600, 800, 1.0f},
                                        engine::Display{1080, 2400, 1.0f}}) {
    const std::string size = std::to_string(display.pixelWidth) + "x" + std::to_string(display.pixelHeight);
    const auto expectClear = [](ShippedTutorial& game, const std::string& window, const std::string& words) {
      SCOPED_TRACE(words);
      ASSERT_TRUE(game.Shown(window));
      game.Advance(0.1f);
      EXPECT_EQ(game.Speaking(), words);
      ASSERT_TRUE(game.Shown("TutorialBubble/Frame"))
          << "the bubble steps aside from the window its step needs";
      const engine::Box bubble = WorldBox(*game.Scene().FindByPath("TutorialBubble/Frame"));
      const engine::Box covered = WorldBox(*game.Scene().FindByPath(window));
      const bool overlap = bubble.x < covered.x + covered.w && covered.x < bubble.x + bubble.w &&
                           bubble.y < covered.y + covered.h && covered.y < bubble.y + bubble.h;
      EXPECT_FALSE(overlap) << "the bubble covers the window";
    };
    SCOPED_TRACE(size);
    {
      ShippedTutorial game(3, {{"bag", "24,2,Axe,Berries"}}, {{"energy", 50}}, display);
      game::Inventory::Instance->GetUIItems().at(1)->ClickOnItem();
      game.Advance(0.3f);
      expectClear(game, kPanel, "tut.3c");
    }
    {
      ShippedTutorial game(7, {}, {}, display);
      engine::SceneObject& workbench = *game.Scene().FindByPath("World/Home/Workbench");
      workbench.Get<game::UIWindowBehaviour>()->OpenCraftWindow(&workbench);
      game.Advance(0.3f);
      expectClear(game, "Canvas/BenchCraftPanel(Clone)", "tut.7");
    }
  }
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
