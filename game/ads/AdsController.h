#pragma once

#include <memory>
#include <string>

#include "engine/core/ActionList.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneStatic.h"
#include "engine/core/SingleInstance.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/services/MobileAdsService.h"
#include "engine/ui/UiText.h"

namespace game {

// Interstitial and rewarded adverts of the full-screen advertising service. Every step is
// reported as a status line (debug log and the status label); its operations are bound to
// buttons and action lists in the scene.
class AdsController : public engine::SingleInstance<AdsController> {
 public:
  // Raised when an interstitial has loaded.
  static inline engine::SceneEvent<> OnInterstitialLoaded;
  // Raised when a rewarded advert earned its reward, before OnReward runs.
  static inline engine::SceneEvent<> OnRewardGranted;

  // Ad-unit identifiers, in the ad network's "publisher/unit" form (the maker's account data).
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  // The one physical device that is always served test adverts: 32 hexadecimal digits.
  std::string testDeviceId;
  // The targeting keyword every request carries.
  std::string keyword;
  // Runs when a rewarded advert failed to load or to show; the scene binds a new load to it.
  engine::ActionList OnRepeatLoad;
  // Runs when a rewarded advert was closed.
  engine::ActionList OnAdClosedEvent;
  // Runs when a rewarded advert earned its reward.
  engine::ActionList OnReward;
  // Shows the last status line; optional.
  engine::Handle<engine::UiText> statusText;

  // True from a rewarded load that filled until the next ShowRewardedAd.
  bool IsRewardReady = false;

  void RequestAndLoadInterstitialAd();
  void ShowInterstitialAd();
  void DestroyInterstitialAd();
  void RequestAndLoadRewardedAd();
  void ShowRewardedAd();
  // Opens the consent window, whatever the player answered before.
  void LoadConsentScene();

  const std::shared_ptr<engine::FullScreenAd>& InterstitialAd() const { return interstitialAd_; }
  const std::shared_ptr<engine::FullScreenAd>& RewardedAd() const { return rewardedAd_; }

  static void Describe(engine::TypeBuilder<AdsController>& type);

 protected:
  void OnFirstActivated() override;

 private:
  engine::MobileAdsService& Service();
  engine::AdRequest CreateAdRequest() const;
  void PrintStatus(const std::string& message);
  void HandleInitCompleteAction();
  void OnInterstitialLoad(std::shared_ptr<engine::FullScreenAd> ad,
                          const std::optional<engine::AdError>& error);
  void OnRewardedLoad(std::shared_ptr<engine::FullScreenAd> ad, const std::optional<engine::AdError>& error);
  // Runs `call` on this controller if it still lives when the service answers.
  template <class Call>
  auto WhileAlive(Call call);

  std::shared_ptr<engine::FullScreenAd> interstitialAd_;
  std::shared_ptr<engine::FullScreenAd> rewardedAd_;
};

}  // namespace game
