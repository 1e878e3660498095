#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/UiText.h"
#include "game/ads/AdsController.h"
#include "tests/HeadlessScene.h"
#include "tests/game/ads/AdsFixture.h"

namespace ads_test {
namespace {

// The full-screen controller with every action list and static event written down in order.
struct ControllerWorld {
  tidepaw_test::HeadlessScene scene;
  game::AdsController* controller = nullptr;
  engine::UiText* status = nullptr;
  std::vector<std::string> heard;

  ControllerWorld() {
    status = &scene.CreateObject("Status").Add<engine::UiText>();
    controller = &scene.CreateObject("Ads").Add<game::AdsController>();
    controller->statusText = status;
    controller->testDeviceId = "3F2A9C1E7B5D40A8961C2E4F8A0B7D13";
    controller->keyword = "island";
    controller->OnRepeatLoad.Add([this] { heard.push_back("repeat load"); });
    controller->OnAdClosedEvent.Add([this] { heard.push_back("closed"); });
    controller->OnReward.Add([this] { heard.push_back("reward"); });
    game::AdsController::OnRewardGranted.Add(this, &ControllerWorld::Granted);
    Run(kFrame);
  }
  ~ControllerWorld() { game::AdsController::OnRewardGranted.Remove(this, &ControllerWorld::Granted); }
  ControllerWorld(const ControllerWorld&) = delete;
  ControllerWorld& operator=(const ControllerWorld&) = delete;

  void Granted() { heard.push_back("granted"); }
  engine::LocalAdProvider& Provider() { return scene.GetPlatform().LocalAds(); }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so a quotient that comes out as 0.9999 still
    // ticks once instead of not at all.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) scene.Tick(kFrame);
  }
};

TEST(AdsController, StartsWithTheTestDevicesAndAnUnspecifiedChildTagAndSaysWhenItIsReady) {
  engine::Log::Capture log;
  ControllerWorld world;
  const engine::RequestConfiguration& configuration = world.Provider().Configuration();
  EXPECT_EQ(configuration.childDirected, engine::ChildDirectedTreatment::Unspecified);
  EXPECT_EQ(configuration.testDeviceIds, (std::vector<std::string>{engine::MobileAdsService::kSimulatorId,
                                                                   "3F2A9C1E7B5D40A8961C2E4F8A0B7D13"}));
  world.Run(kFrame);
  EXPECT_TRUE(log.Contains("Initialization complete."));
}

TEST(AdsController, ARewardedAdvertWatchedToTheEndGrantsBeforeItPaysAndReportsEachStep) {
  ControllerWorld world;
  world.controller->RequestAndLoadRewardedAd();
  EXPECT_EQ(world.status->Text(), "");
  world.Run(kFrame);
  EXPECT_EQ(world.status->Text(), "Requesting Rewarded ad.");
  world.Run(kLoad);
  EXPECT_TRUE(world.controller->IsRewardReady);
  EXPECT_EQ(world.status->Text(), "Rewarded ad loaded.");

  world.controller->ShowRewardedAd();
  // Readiness ends when the show begins, not when the advert closes.
  EXPECT_FALSE(world.controller->IsRewardReady);
  world.Run(kWholeView);
  // The static event comes before the controller's own reward list, and closing comes last.
  // Comparing the whole list also proves that a good view asks for no repeat load.
  EXPECT_EQ(world.heard, (std::vector<std::string>{"granted", "reward", "closed"}));
  EXPECT_EQ(world.status->Text(), "Rewarded ad closed.");
}

TEST(AdsController, EveryFailedRewardedLoadOrShowAsksForANewLoadExactlyOnce) {
  ControllerWorld world;
  world.Provider().FailNextLoad();
  world.controller->RequestAndLoadRewardedAd();
  world.Run(kLoad);
  EXPECT_EQ(world.heard, (std::vector<std::string>{"repeat load"}));
  EXPECT_EQ(world.status->Text(),
            "Rewarded ad failed to load with error: No connection: the advert could not be fetched");

  // Nothing here loads in answer to "repeat load"; the handler only notes it. The test has to make
  // the next request itself.
  world.heard.clear();
  world.controller->RequestAndLoadRewardedAd();
  world.Run(kLoad);
  world.controller->ShowRewardedAd();
  world.Run(kWholeView);
  // Drops the granted, reward and closed entries of the good view, so that the list below holds
  // only what the second show causes.
  world.heard.clear();
  // The spent advert is still held after its view, so this show fails as already shown and not as
  // "not ready".
  world.controller->ShowRewardedAd();
  world.Run(kFrame);
  EXPECT_EQ(world.heard, (std::vector<std::string>{"repeat load"}));
  // The label follows its status line at the next frame.
  world.Run(kFrame);
  EXPECT_EQ(world.status->Text(), "Rewarded ad failed to show with error: The advert was already shown");
}

TEST(AdsController, ShowsWithNothingLoadedSayNotReady) {
  ControllerWorld world;
  world.controller->ShowRewardedAd();
  // Both shows happen before a frame passes, so the label ends up with the later message.
  world.controller->ShowInterstitialAd();
  world.Run(kFrame);
  EXPECT_EQ(world.status->Text(), "Interstitial ad is not ready yet.");
  EXPECT_TRUE(world.heard.empty());
}

TEST(AdsController, AnInterstitialRaisesItsLoadedEventAndIsDestroyedBeforeTheNextRequest) {
  ControllerWorld world;
  int loaded = 0;
  struct Counter {
    int* count;
    void Heard() { ++*count; }
  } counter{&loaded};
  game::AdsController::OnInterstitialLoaded.Add(&counter, &Counter::Heard);
  world.controller->RequestAndLoadInterstitialAd();
  world.Run(kLoad);
  // Removed before the assertions, because a failed ASSERT_TRUE leaves the test at once and the
  // static event would keep a pointer to the local counter.
  game::AdsController::OnInterstitialLoaded.Remove(&counter, &Counter::Heard);
  EXPECT_EQ(loaded, 1);
  // Taken before the second request, so that the check after it asks the old advert and not its
  // successor.
  const auto first = world.controller->InterstitialAd();
  ASSERT_TRUE(first);
  world.controller->RequestAndLoadInterstitialAd();
  EXPECT_TRUE(first->IsDestroyed());
  world.controller->ShowInterstitialAd();
  // One frame is too short for the second load, so the show finds neither the destroyed advert nor
  // a new one.
  world.Run(kFrame);
  EXPECT_EQ(world.status->Text(), "Interstitial ad is not ready yet.");
}

TEST(AdsController, AControllerGoneBeforeItsAdvertLoadsIsNeverCalled) {
  ControllerWorld world;
  world.controller->RequestAndLoadRewardedAd();
  // The load is still under way when its controller goes. The list belongs to the world, so it can
  // be read afterwards.
  world.scene.Destroy(world.controller->Object());
  world.Run(kLoad);
  EXPECT_TRUE(world.heard.empty());
}

}  // namespace
}  // namespace ads_test
