#include <gtest/gtest.h>

#include <optional>

#include "engine/prefs/PrefsStore.h"
#include "game/StoreKeys.h"
#include "game/ads/ConsentWindow.h"
#include "game/windows/UIWindowBehaviour.h"
#include "tests/game/ads/AdsFixture.h"

namespace ads_test {
namespace {

struct ConsentWorld : AdsWorld {
  game::ConsentWindow* window = nullptr;

  explicit ConsentWorld(std::optional<int> stored = std::nullopt) {
    if (stored) scene.Prefs().SetInt(game::store_keys::kAdsConsent, *stored);
    engine::SceneObject& object = scene.CreateObject("ConsentWindow");
    object.Hide();
    window = &object.Add<game::ConsentWindow>();
  }
  bool Shown() const { return window->Object().IsShown(); }
};

TEST(ConsentWindow, LoadsNeverAskTheFirstShowWaitsForTheAnswerWhichIsStoredAndNeverAskedForAgain) {
  ConsentWorld world;
  world.Load();
  EXPECT_FALSE(world.Shown()) << "loading an advert is not reaching for one";
  EXPECT_EQ(world.Provider().LoadsAsked(), 1);
  ASSERT_TRUE(game::VideoRewardAd::isAdLoaded);

  world.ad->ShowAd();
  EXPECT_TRUE(world.Shown());
  EXPECT_TRUE(game::UIWindowBehaviour::IsWindowOpen);
  world.Run(1.0f);
  EXPECT_FALSE(world.Provider().IsShowing()) << "the advert waits for the answer";

  world.window->Accept();
  EXPECT_FALSE(world.Shown());
  EXPECT_FALSE(game::UIWindowBehaviour::IsWindowOpen);
  EXPECT_EQ(world.scene.Prefs().GetInt(game::store_keys::kAdsConsent), 1);
  world.Run(kFrame);
  EXPECT_TRUE(world.Provider().IsShowing()) << "what the player reached for goes on";
  world.Run(kWholeView);
  EXPECT_EQ(world.rewards, 1);

  world.Load();
  world.ad->ShowAd();
  EXPECT_FALSE(world.Shown());
  world.Run(kFrame);
  EXPECT_TRUE(world.Provider().IsShowing());
}

TEST(ConsentWindow, OnlyAStoredOneCountsAsAnswered) {
  struct Case {
    std::optional<int> stored;
    bool asks;
  };
  for (const Case c : {Case{std::nullopt, true}, Case{0, true}, Case{2, true}, Case{1, false}}) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    ConsentWorld world(c.stored);
    world.Load();
    world.ad->ShowAd();
    world.Run(kFrame);
    EXPECT_EQ(world.Shown(), c.asks);
    EXPECT_EQ(world.Provider().IsShowing(), !c.asks);
    if (c.asks) world.window->Accept();
  }
}

TEST(ConsentWindow, AShowThatWaitedForAnAdvertNowGoneShowsNothing) {
  ConsentWorld world;
  world.Load();
  world.ad->ShowAd();
  world.scene.Destroy(world.ad->Object());
  world.window->Accept();
  world.Run(kFrame);
  EXPECT_FALSE(world.Provider().IsShowing());
}

}  // namespace
}  // namespace ads_test
