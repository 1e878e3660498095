#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiText.h"
#include "game/tutorial/TutorialBubble.h"
#include "game/tutorial/TutorialSpeech.h"
#include "game/tutorial/TuttorialStepTrigger.h"
#include "tests/game/GameFixture.h"

namespace {

using game::TuttorialStepTrigger;

// Three steps as the scene lays them out: only the first shown, each switch showing the next,
// each with its words; the middle one passes by OK.
class Bubble : public ::testing::Test {
 protected:
  game_test::GameWorld world;
  game::TutorialBubble* bubble = nullptr;
  engine::UiText* text = nullptr;
  engine::SceneObject* ok = nullptr;
  std::vector<TuttorialStepTrigger*> steps;

  Bubble() { Build(); }

  void Build() {
    TuttorialStepTrigger::currentStep = 0;
    steps.clear();
    engine::SceneObject& bubbleObject = world.Scene().CreateObject("TutorialBubble");
    bubble = &bubbleObject.Add<game::TutorialBubble>();
    text = &world.Scene().CreateObject("TutorialText", &bubbleObject).Add<engine::UiText>();
    ok = &world.Scene().CreateObject("TutorialOk", &bubbleObject);
    bubble->text = text;
    bubble->okButton = ok;
    for (int index = 0; index < 3; ++index) {
      engine::SceneObject& object = world.Scene().CreateObject("Step" + std::to_string(index));
      // Fields first, as the loader sets them before anything runs.
      object.Hide();
      auto& trigger = object.Add<TuttorialStepTrigger>();
      trigger.index = index;
      auto& speech = object.Add<game::TutorialSpeech>();
      speech.bubble = bubble;
      speech.textKey = "tut." + std::to_string(index);
      speech.hasOk = index == 1;
      steps.push_back(&trigger);
    }
    for (int index = 0; index + 1 < 3; ++index)
      steps[index]->stepSwitch.Add([this, index] { steps[index + 1]->Object().Show(); });
    steps[0]->Object().Show();
    world.Frame();
  }

  bool Shown(const engine::SceneObject& object) const { return object.IsActiveInScene(); }
};

TEST_F(Bubble, SaysTheShownStepsWordsAndOffersOkOnlyWhereTheStepHasIt) {
  ASSERT_TRUE(Shown(bubble->Object()));
  EXPECT_EQ(text->key, "tut.0");
  EXPECT_FALSE(Shown(*ok));

  steps[0]->StepPass();
  EXPECT_EQ(text->key, "tut.1");
  EXPECT_TRUE(Shown(*ok));
}

TEST_F(Bubble, OkPassesTheSpeakingStepAndNothingElse) {
  // A step without OK is not passed by a stray press of a hidden button.
  bubble->Ok();
  EXPECT_EQ(TuttorialStepTrigger::currentStep, 0);

  steps[0]->StepPass();
  bubble->Ok();
  EXPECT_EQ(TuttorialStepTrigger::currentStep, 2);
  EXPECT_EQ(text->key, "tut.2");
  EXPECT_FALSE(Shown(*ok));
}

TEST_F(Bubble, GoesWhenTheLastStepPasses) {
  steps[0]->StepPass();
  steps[1]->StepPass();
  steps[2]->StepPass();
  EXPECT_FALSE(Shown(bubble->Object()));
  EXPECT_EQ(bubble->Speaker(), nullptr);
}

TEST_F(Bubble, ARelaunchSpeaksTheStepItResumesAt) {
  steps[0]->StepPass();
  world.Restart();
  Build();
  // A step shown by the one before it first runs in the next frame.
  world.Frame();
  EXPECT_EQ(TuttorialStepTrigger::currentStep, 1);
  EXPECT_EQ(text->key, "tut.1");
  EXPECT_TRUE(Shown(*ok));
  EXPECT_TRUE(Shown(bubble->Object()));
}

}  // namespace
