/*
 * Checks when a rewarded video pays, when its loaded flag goes up or down, and how the service is
 * started. Most views run through the local provider by way of AdsWorld. Where a report has to be
 * repeated, foreign or unasked for, the test calls the placement's callbacks directly. The loaded
 * flag is static, while rewards are counted for each world.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/ads/AdsFixture.h"

namespace ads_test {
namespace {

using Completion = engine::VideoAdsCompletion;

TEST(VideoRewardAd, AViewWatchedToTheEndPaysOnceEvenWhenItsEndIsReportedTwice) {
  AdsWorld world;
  EXPECT_FALSE(game::VideoRewardAd::isAdLoaded);
  world.Load();
  ASSERT_TRUE(game::VideoRewardAd::isAdLoaded);
  world.ad->ShowAd();
  world.Run(kWholeView);
  EXPECT_EQ(world.rewards, 1);
  // Repeats by hand the report that already paid during the run; with the view over, it must add
  // nothing.
  world.ad->OnShowComplete("Rewarded_Android", Completion::Completed);
  EXPECT_EQ(world.rewards, 1);
  EXPECT_FALSE(world.ad->IsShowing());
}

// The flag goes down with the show, so a skipped or failed view never leaves a button offering an
// advert that is spent; and a new one is asked for at once.
TEST(VideoRewardAd, AViewThatDoesNotPlayToItsEndPaysNothingAndAsksForANewAdvert) {
  struct Case {
    const char* name;
    bool loadFirst;
    bool skip;
  };
  const Case cases[] = {
      {"skipped by the player", true, true},
      {"shown with nothing loaded", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWorld world;
    if (c.loadFirst) world.Load();
    if (c.skip) world.Provider().SkipNextShow();
    // Read after the optional first load, so the difference counts only the load that the failed
    // view asks for: from 1 to 2 in the first case, from 0 to 1 in the second.
    const int loadsBefore = world.Provider().LoadsAsked();
    world.ad->ShowAd();
    EXPECT_FALSE(game::VideoRewardAd::isAdLoaded);
    world.Run(engine::LocalAdProvider::kSkipAfterSeconds + 0.05f);
    EXPECT_EQ(world.rewards, 0);
    EXPECT_EQ(world.Provider().LoadsAsked(), loadsBefore + 1);
    // The test does not call LoadAd here; the load the placement asked for itself is the one that
    // finishes.
    world.Run(kLoad);
    EXPECT_TRUE(game::VideoRewardAd::isAdLoaded);
    world.ad->ShowAd();
    world.Run(kWholeView);
    EXPECT_EQ(world.rewards, 1);
  }
}

TEST(VideoRewardAd, OnlyItsOwnPlacementSetsTheFlagAndAFailedLoadOfAnyPlacementClearsIt) {
  AdsWorld world;
  engine::Log::Capture log;
  world.ad->OnAdLoaded("Interstitial_Android");
  EXPECT_FALSE(game::VideoRewardAd::isAdLoaded);
  EXPECT_TRUE(log.Contains("Ad Loaded: Interstitial_Android"));
  world.ad->OnAdLoaded("Rewarded_Android");
  EXPECT_TRUE(game::VideoRewardAd::isAdLoaded);
  // Loaded reports are filtered by placement, but failures are not: this foreign name takes down
  // the flag that the rewarded advert had just raised.
  world.ad->OnAdFailedToLoad("Interstitial_Android", engine::VideoAdsLoadError::NoFill, "none");
  EXPECT_FALSE(game::VideoRewardAd::isAdLoaded);
  EXPECT_TRUE(log.Contains("Error loading Ad Unit Interstitial_Android: NO_FILL - none"));
}

TEST(VideoRewardAd, AnEndOfViewNobodyAskedForOrForAnotherPlacementPaysNothing) {
  AdsWorld world;
  world.ad->OnShowComplete("Rewarded_Android", Completion::Completed);
  world.Load();
  world.ad->ShowAd();
  // The end of another placement neither pays nor ends the view under way, so IsShowing stays
  // true.
  world.ad->OnShowComplete("Interstitial_Android", Completion::Completed);
  EXPECT_EQ(world.rewards, 0);
  EXPECT_TRUE(world.ad->IsShowing());
}

TEST(VideoRewardAd, AnEndThatNeverCameDoesNotStopTheNextAdvertFromPaying) {
  AdsWorld world;
  world.Load();
  world.ad->ShowAd();
  // A relaunch of the service under way drops the view's end for good.
  world.Provider().Reset();
  world.scene.CreateObject("Init2").Add<game::VideoAdsInitializer>().androidGameId = "4700001";
  // The explicit call is needed because the identifier is set only after the component has been
  // added.
  world.scene.FindByName("Init2")->Get<game::VideoAdsInitializer>()->InitializeAds();
  world.Run(kFrame);
  world.Load();
  ASSERT_TRUE(game::VideoRewardAd::isAdLoaded);
  world.ad->ShowAd();
  world.Run(kWholeView);
  // The first view never reported its end, so this single reward comes from the second one.
  EXPECT_EQ(world.rewards, 1);
}

TEST(VideoRewardAd, AnAdvertWhoseObjectIsGoneBeforeItsCallbacksArriveIsNeverCalled) {
  AdsWorld world;
  world.ad->LoadAd();
  world.scene.Destroy(world.ad->Object());
  world.Run(kLoad);
  EXPECT_FALSE(game::VideoRewardAd::isAdLoaded);

  AdsWorld watched;
  watched.Load();
  watched.ad->ShowAd();
  // The first half removes the object during a load, this half during a view.
  watched.scene.Destroy(watched.ad->Object());
  watched.Run(kWholeView);
  EXPECT_EQ(watched.rewards, 0);
}

TEST(VideoAdsInitializer, StartsTheServiceOnceAndReportsAFailureWithItsReason) {
  engine::Log::Capture log;
  AdsWorld world;
  EXPECT_TRUE(world.Provider().IsInitialized());
  // AdsWorld adds the initializer before giving it an identifier, so an attempt with an empty one
  // is logged first. The fixture then sets the identifier and calls InitializeAds again, which
  // succeeds.
  EXPECT_TRUE(
      log.Contains("Video ads Initialization Failed: INVALID_ARGUMENT - The game identifier is empty"));
  // A further call on a running service must not produce a second completion line.
  world.scene.FindByName("Init")->Get<game::VideoAdsInitializer>()->InitializeAds();
  world.Run(kFrame);
  int completions = 0;
  for (const std::string& line : log.Debugs()) completions += line == "Video ads initialization complete.";
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace ads_test
