#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ads/AdCard.h"
#include "game/ads/LineSplit.h"
#include "game/windows/UIWindowBehaviour.h"
#include "tests/game/ads/AdsFixture.h"

namespace ads_test {
namespace {

struct CardWorld : AdsWorld {
  game::AdCard* card = nullptr;
  engine::UiImage* picture = nullptr;
  engine::UiText* countdown = nullptr;
  std::vector<engine::UiText*> lines;

  CardWorld() {
    engine::SceneObject& object = scene.CreateObject("AdCard");
    object.Hide();
    picture = &scene.CreateObject("Picture", &object).Add<engine::UiImage>();
    countdown = &scene.CreateObject("Countdown", &object).Add<engine::UiText>();
    for (int i = 0; i < 2; ++i) lines.push_back(&scene.CreateObject("Line", &object).Add<engine::UiText>());
    card = &object.Add<game::AdCard>();
    card->pages = {{"ad_card_cove", "Clay Cove hides clay for bricks"}};
    card->picture = picture;
    card->countdown = countdown;
    for (engine::UiText* line : lines) card->lines.push_back(line);
  }
};

TEST(AdCard, OpensWithAPageAndTheCountdownAndAnEarlyCloseIsASkip) {
  CardWorld world;
  world.Load();
  world.ad->ShowAd();
  EXPECT_TRUE(world.card->Object().IsShown());
  EXPECT_TRUE(game::UIWindowBehaviour::IsWindowOpen);
  EXPECT_EQ(world.picture->sprite.id, "ad_card_cove");
  // With no locale table a key reads as itself.
  EXPECT_EQ(world.lines[0]->Text() + " " + world.lines[1]->Text(), "Clay Cove hides clay for bricks");
  world.Run(2.5f);
  EXPECT_EQ(world.countdown->Text(), "ad.reward_in 3");

  world.card->Close();
  world.Run(kFrame);
  EXPECT_FALSE(world.card->Object().IsShown());
  EXPECT_FALSE(game::UIWindowBehaviour::IsWindowOpen);
  EXPECT_EQ(world.rewards, 0);
}

TEST(AdCard, StaysOpenAfterTheCountdownUntilClosedAndThenPays) {
  CardWorld world;
  world.Load();
  world.ad->ShowAd();
  // Two seconds past the full view, the card is still up with an empty countdown and no reward.
  world.Run(kWholeView + 2.0f);
  EXPECT_TRUE(world.card->Object().IsShown());
  EXPECT_EQ(world.countdown->Text(), "");
  EXPECT_EQ(world.rewards, 0);
  world.card->Close();
  world.Run(kFrame);
  EXPECT_EQ(world.rewards, 1);
}

TEST(LineSplit, BreaksAtTheSpacesNearestEqualSharesAndNeverLosesAWord) {
  struct Case {
    std::string text;
    std::size_t count;
    std::vector<std::string> lines;
  };
  // "one two three four" has 18 characters and spaces at 3, 7 and 13; 7 lies nearest the half, 9,
  // so the cut falls there. The result has as many entries as were asked for, with empty strings
  // filling up when words run out.
  const Case cases[] = {
      {"one two three four", 2, {"one two", "three four"}},
      {"alone", 3, {"alone", "", ""}},
      {"", 2, {"", ""}},
      {"a bb ccc dddd eeeee", 3, {"a bb", "ccc dddd", "eeeee"}},
      {"x y", 1, {"x y"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(game::SplitIntoLines(c.text, c.count), c.lines);
  }
}

}  // namespace
}  // namespace ads_test
