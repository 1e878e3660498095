#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiText.h"
#include "game/presentation/TextAnimation.h"
#include "tests/Frame.h"
#include "tests/HeadlessScene.h"

namespace {

using game::TextAnimation;

using tidepaw_test::kFrame;

// A label with the typewriter on it, first activated at the first frame.
class Typewriter : public ::testing::Test {
 protected:
  explicit Typewriter(std::string first = std::string(40, 'a')) {
    scene.GetPlatform().texts.Add({"en", {{"tut.0", "Open the crate"}}});
    scene.GetPlatform().texts.Add({"ru", {{"tut.0", "Открой ящик"}}});
    engine::SceneObject& object = scene.CreateObject("Bubble");
    label = &object.Add<engine::UiText>();
    typer = &object.Add<TextAnimation>();
    typer->text = std::move(first);
    // Counts how often the end event is raised, which is separate from the text being complete:
    // isTextEnded can be true while ends is still 0.
    typer->OnTextEnd.Add([this] { ++ends; });
  }
  // Frames until `seconds` of game time have passed since the typing began.
  void RunTo(float seconds) {
    while (scene.Time() - started + kFrame * 0.5f < seconds) scene.Tick(kFrame);
  }
  void Start() {
    scene.Tick(kFrame);
    started = scene.Time();
  }
  std::string Shown() const { return label->ShownText(); }

  tidepaw_test::HeadlessScene scene;
  engine::UiText* label = nullptr;
  TextAnimation* typer = nullptr;
  float started = 0.0f;
  int ends = 0;
};

TEST_F(Typewriter, TheFirstLetterShowsAtOnceAndFortyLettersEndAfterOneSecond) {
  Start();
  EXPECT_EQ(Shown(), "a");
  RunTo(0.5f);
  // One letter shows at once and another follows every 0.025 s, so after 0.5 s there are 1 + 20 =
  // 21.
  EXPECT_EQ(Shown().size(), 21u);
  RunTo(0.98f);
  EXPECT_FALSE(typer->isTextEnded);
  RunTo(1.0f + kFrame);
  EXPECT_TRUE(typer->isTextEnded);
  EXPECT_EQ(Shown(), std::string(40, 'a'));
}

TEST_F(Typewriter, AFirstSkipCompletesTheTextAndASecondGoesOnOnce) {
  Start();
  RunTo(0.5f);
  typer->TextSkip();
  EXPECT_EQ(Shown(), std::string(40, 'a'));
  EXPECT_TRUE(typer->isTextEnded);
  EXPECT_EQ(ends, 0);
  typer->TextSkip();
  EXPECT_EQ(ends, 1);
  RunTo(2.0f);
  EXPECT_EQ(ends, 1);
}

TEST_F(Typewriter, ANewTextIsTypedFromItsFirstLetterAndASkipThenCompletesIt) {
  Start();
  RunTo(1.1f);
  ASSERT_TRUE(typer->isTextEnded);
  typer->TextSet("Meow, welcome!");
  EXPECT_EQ(Shown(), "M");
  EXPECT_FALSE(typer->isTextEnded);
  typer->TextSkip();
  EXPECT_EQ(Shown(), "Meow, welcome!");
  // The first text ran to its end and the second was skipped to its end, yet neither raises the
  // event; that takes a skip on a text already complete.
  EXPECT_EQ(ends, 0);
}

TEST_F(Typewriter, LettersOfTwoBytesAreNeverCutInHalf) {
  typer->text = "Привет";
  Start();
  RunTo(0.06f);
  // 0.06 s leaves room for two more letters after the first. Each of the three takes two bytes in
  // UTF-8, so counting bytes would show less.
  EXPECT_EQ(Shown(), "При");
}

TEST_F(Typewriter, AKeyedTextFollowsALanguageSwitchMidTypingAndOnceComplete) {
  Start();
  typer->TextSetKey("tut.0");
  const float from = scene.Time();
  while (scene.Time() - from < 0.1f) scene.Tick(kFrame);
  EXPECT_EQ(Shown(), "Open ");
  // Languages are selected by the order they were added in the constructor: 0 is en, 1 is ru. The
  // label changes without another tick.
  scene.GetPlatform().texts.Select(1);
  EXPECT_EQ(Shown(), "Откро") << "same place, the other language";
  typer->TextSkip();
  EXPECT_EQ(Shown(), "Открой ящик");
  scene.GetPlatform().texts.Select(0);
  EXPECT_EQ(Shown(), "Open the crate");
}

TEST_F(Typewriter, ALabelHiddenWhileTypingTypesAgainWhenShown) {
  Start();
  RunTo(0.2f);
  typer->Object().Hide();
  scene.Tick(kFrame);
  typer->Object().Show();
  EXPECT_EQ(Shown(), "a");
  // The time still counts from Start, not from Show, which leaves about 1.8 s for a text that
  // needs one.
  RunTo(2.0f);
  EXPECT_TRUE(typer->isTextEnded);
}

class EmptyTypewriter : public Typewriter {
 protected:
  EmptyTypewriter() : Typewriter("") {}
};

TEST_F(EmptyTypewriter, AnEmptyTextIsCompleteAtOnce) {
  Start();
  EXPECT_TRUE(typer->isTextEnded);
  EXPECT_EQ(Shown(), "");
}

}  // namespace
