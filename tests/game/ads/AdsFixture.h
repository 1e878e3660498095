#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/services/LocalAdProvider.h"
#include "game/ads/VideoAdsInitializer.h"
#include "game/ads/VideoRewardAd.h"
#include "tests/Frame.h"
#include "tests/HeadlessScene.h"

namespace ads_test {

using tidepaw_test::kFrame;
constexpr float kLoad = engine::LocalAdProvider::kLoadSeconds + 0.05f;
constexpr float kWholeView = engine::LocalAdProvider::kCountdownSeconds + 0.05f;

// A scene with the rewarded-video service started and its placement, whose rewards are counted.
// The provider is the scene's own, advanced at the start of each frame as the game's is.
struct AdsWorld {
  tidepaw_test::HeadlessScene scene;
  game::VideoRewardAd* ad = nullptr;
  int rewards = 0;

  AdsWorld() {
    auto& initializer = scene.CreateObject("Init").Add<game::VideoAdsInitializer>();
    initializer.androidGameId = "4700001";
    initializer.InitializeAds();
    ad = &scene.CreateObject("Ad").Add<game::VideoRewardAd>();
    ad->OnReward.Add([this] { ++rewards; });
    Run(kFrame);
  }

  engine::LocalAdProvider& Provider() { return scene.GetPlatform().LocalAds(); }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) scene.Tick(kFrame);
  }
  void Load() {
    ad->LoadAd();
    Run(kLoad);
  }
};

}  // namespace ads_test
