#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/presentation/TextAnimation.h"
#include "game/tutorial/TutorialBubble.h"
#include "game/tutorial/TutorialSpeech.h"
#include "game/tutorial/TuttorialStepTrigger.h"
#include "game/windows/UIWindowBehaviour.h"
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

  // No frame runs between the pass and the checks, so the words and the button must change within
  // the call itself.
  steps[0]->StepPass();
  EXPECT_EQ(text->key, "tut.1");
  EXPECT_TRUE(Shown(*ok));
}

TEST_F(Bubble, OkPassesTheSpeakingStepAndNothingElse) {
  // A step without OK is not passed by a stray press of a hidden button.
  bubble->Ok();
  EXPECT_EQ(TuttorialStepTrigger::currentStep, 0);

  steps[0]->StepPass();
  // Step 1 is the one with OK, so this press takes the chain from 1 to 2, while the press at step
  // 0 above changed nothing.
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
  // The scene goes but the stored mark of step 0 stays, and that mark is what moves the rebuilt
  // chain on to step 1.
  world.Restart();
  Build();
  // A step shown by the one before it first runs in the next frame.
  world.Frame();
  EXPECT_EQ(TuttorialStepTrigger::currentStep, 1);
  EXPECT_EQ(text->key, "tut.1");
  EXPECT_TRUE(Shown(*ok));
  EXPECT_TRUE(Shown(bubble->Object()));
}

// The scene's bubble: a frame that moves to each step's place, with typed words.
class PlacedBubble : public ::testing::Test {
 protected:
  game_test::GameWorld world;
  game::TutorialBubble* bubble = nullptr;
  engine::UiRect* frame = nullptr;
  game::TextAnimation* typewriter = nullptr;
  engine::UiRect* high = nullptr;
  engine::UiRect* low = nullptr;
  std::vector<TuttorialStepTrigger*> steps;
  std::vector<game::TutorialSpeech*> speeches;

  PlacedBubble() {
    engine::Scene& scene = world.Scene();
    engine::SceneObject& root = scene.CreateObject("TutorialBubble");
    bubble = &root.Add<game::TutorialBubble>();
    engine::SceneObject& frameObject = scene.CreateObject("Frame", &root);
    frame = &frameObject.Add<engine::UiRect>();
    engine::SceneObject& textObject = scene.CreateObject("TutorialText", &frameObject);
    bubble->text = &textObject.Add<engine::UiText>();
    typewriter = &textObject.Add<game::TextAnimation>();
    bubble->typewriter = typewriter;
    bubble->frame = frame;
    high = &scene.CreateObject("High").Add<engine::UiRect>();
    high->anchorMin = high->anchorMax = {0.0f, 1.0f};
    high->size = {300.0f, 184.0f};
    low = &scene.CreateObject("Low").Add<engine::UiRect>();
    low->anchorMin = {0.0f, 0.0f};
    low->anchorMax = {1.0f, 0.0f};
    low->offset = {0.0f, 144.0f};
    // All steps shown while the scene loads, as the scene data lays them out.
    for (int index = 0; index < 3; ++index) {
      engine::SceneObject& object = scene.CreateObject("Step" + std::to_string(index));
      auto& trigger = object.Add<TuttorialStepTrigger>();
      trigger.index = index;
      auto& speech = object.Add<game::TutorialSpeech>();
      speech.bubble = bubble;
      speech.textKey = "tut." + std::to_string(index);
      speech.place = index == 1 ? low : high;
      speech.inWindow = index == 1;
      steps.push_back(&trigger);
      speeches.push_back(&speech);
    }
    for (int index = 0; index + 1 < 3; ++index)
      steps[index]->stepSwitch.Add([this, index] { steps[index + 1]->Object().Show(); });
    world.Frame();
  }

  bool FrameShown() const { return frame->Object().IsActiveInScene(); }
};

TEST_F(PlacedBubble, TheStepStillShownAfterTheLoadSpeaksWhateverOrderTheOthersHid) {
  EXPECT_EQ(bubble->Speaker(), speeches[0]);
  // With a typewriter set, the words are looked for in its key and not in the text's.
  EXPECT_EQ(typewriter->key, "tut.0");
  EXPECT_TRUE(FrameShown());
}

TEST_F(PlacedBubble, TheFrameTakesTheSpeakingStepsPlace) {
  EXPECT_EQ(frame->size.x, high->size.x);
  EXPECT_EQ(frame->anchorMin.y, 1.0f);
  steps[0]->StepPass();
  EXPECT_EQ(typewriter->key, "tut.1");
  EXPECT_EQ(frame->anchorMax.x, 1.0f);
  EXPECT_EQ(frame->offset.y, 144.0f);
}

TEST_F(PlacedBubble, AnOpenWindowSendsTheBubbleAsideUnlessTheStepIsAboutIt) {
  game::UIWindowBehaviour::IsWindowOpen = true;
  // The flag is a plain static that tells nobody of a change, so the bubble needs a frame to
  // notice it.
  world.Frame();
  EXPECT_FALSE(FrameShown());

  // Step 1 speaks about the open window: the bubble stays over it.
  steps[0]->StepPass();
  world.Frame();
  EXPECT_TRUE(FrameShown());

  // Step 2 is not about the window, which is still open, so the bubble goes aside again until the
  // flag is cleared.
  steps[1]->StepPass();
  world.Frame();
  EXPECT_FALSE(FrameShown());
  game::UIWindowBehaviour::IsWindowOpen = false;
  world.Frame();
  EXPECT_TRUE(FrameShown());
}

}  // namespace
