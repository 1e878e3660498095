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

TEST(ConsentWindow, TheFirstLoadWaitsForTheAnswerWhichIsStoredAndNeverAskedForAgain) {
  ConsentWorld world;
  world.ad->LoadAd();
  world.ad->LoadAd();
  EXPECT_TRUE(world.Shown());
  EXPECT_TRUE(game::UIWindowBehaviour::IsWindowOpen);
  world.Run(3.0f);
  EXPECT_EQ(world.Provider().LoadsAsked(), 0);

  world.window->Accept();
  EXPECT_FALSE(world.Shown());
  EXPECT_FALSE(game::UIWindowBehaviour::IsWindowOpen);
  EXPECT_EQ(world.scene.Prefs().GetInt(game::store_keys::kAdsConsent), 1);
  EXPECT_EQ(world.Provider().LoadsAsked(), 2);

  world.ad->LoadAd();
  EXPECT_FALSE(world.Shown());
  EXPECT_EQ(world.Provider().LoadsAsked(), 3);
}

TEST(ConsentWindow, OnlyAStoredOneCountsAsAnswered) {
  struct Case {
    std::optional<int> stored;
    bool asks;
  };
  for (const Case c : {Case{std::nullopt, true}, Case{0, true}, Case{2, true}, Case{1, false}}) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    ConsentWorld world(c.stored);
    world.ad->LoadAd();
    EXPECT_EQ(world.Shown(), c.asks);
    EXPECT_EQ(world.Provider().LoadsAsked(), c.asks ? 0 : 1);
    // Accepting closes the window and so puts down the static IsWindowOpen, which would otherwise
    // stay up for the next case.
    if (c.asks) world.window->Accept();
  }
}

TEST(ConsentWindow, ALoadThatWaitedForAnAdvertNowGoneAsksNothing) {
  ConsentWorld world;
  world.ad->LoadAd();
  world.scene.Destroy(world.ad->Object());
  // The answer arrives after the waiting advert was destroyed, so its held load must be dropped
  // and not run.
  world.window->Accept();
  EXPECT_EQ(world.Provider().LoadsAsked(), 0);
}

}  // namespace
}  // namespace ads_test
