#include "game/ads/AdsController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "game/ads/ConsentWindow.h"

namespace game {
namespace {

std::string PaidLine(const std::string& what, const engine::AdValue& value) {
  // The line is written as the network's format gives it, without a closing parenthesis.
  return what + " (currency: " + value.currencyCode + ", value: " + std::to_string(value.value);
}

}  // namespace

// The wrapper keeps a handle instead of a bare pointer, looks the controller up at each call and
// does nothing once it is gone. It takes whatever arguments the service passes and hands them on
// after the controller. The return type is deduced, so this definition must stay above its first
// use.
template <class Call>
auto AdsController::WhileAlive(Call call) {
  return [self = engine::Handle<AdsController>(this), call = std::move(call)](auto&&... args) {
    if (AdsController* controller = self.Get()) call(*controller, std::forward<decltype(args)>(args)...);
  };
}

engine::MobileAdsService& AdsController::Service() { return GetScene().GetPlatform().MobileAds(); }

void AdsController::OnFirstActivated() {
  engine::MobileAdsService& service = Service();
  service.SetiOSAppPauseOnBackground(true);
  // The configuration goes in before Initialize, so that the test devices are set before the
  // service starts.
  engine::RequestConfiguration configuration;
  configuration.childDirected = engine::ChildDirectedTreatment::Unspecified;
  configuration.testDeviceIds = {engine::MobileAdsService::kSimulatorId, testDeviceId};
  service.SetRequestConfiguration(configuration);
  service.Initialize(WhileAlive([](AdsController& controller) { controller.HandleInitCompleteAction(); }));
}

void AdsController::HandleInitCompleteAction() { engine::Log::Debug("Initialization complete."); }

engine::AdRequest AdsController::CreateAdRequest() const { return engine::AdRequest{{keyword}}; }

// The log line is written at once on the calling thread, while the label is changed by a task
// posted to the main thread, since service callbacks may arrive on another one. The task holds its
// own copy of the message because the reference may be dead when it runs.
void AdsController::PrintStatus(const std::string& message) {
  engine::Log::Debug(message);
  Service().PostToMainThread(WhileAlive([message](AdsController& controller) {
    if (engine::UiText* label = controller.statusText.Get()) label->SetText(message);
  }));
}

void AdsController::RequestAndLoadInterstitialAd() {
  PrintStatus("Requesting Interstitial ad.");
  if (interstitialAd_) interstitialAd_->Destroy();
  Service().LoadInterstitial(interstitialAdUnitId, CreateAdRequest(),
                             WhileAlive([](AdsController& c, std::shared_ptr<engine::FullScreenAd> ad,
                                           const std::optional<engine::AdError>& error) {
                               c.OnInterstitialLoad(std::move(ad), error);
                             }));
}

void AdsController::OnInterstitialLoad(std::shared_ptr<engine::FullScreenAd> ad,
                                       const std::optional<engine::AdError>& error) {
  if (error) return PrintStatus("Interstitial ad failed to load with error: " + error->message);
  if (!ad) return PrintStatus("Interstitial ad failed to load.");
  PrintStatus("Interstitial ad loaded.");
  interstitialAd_ = ad;
  OnInterstitialLoaded.Raise();
  // The ad can outlive this controller, as InterstitialAd hands out shared ownership, so its
  // callbacks hold handles and not a plain this.
  ad->OnAdFullScreenContentOpened =
      WhileAlive([](AdsController& c) { c.PrintStatus("Interstitial ad opening."); });
  ad->OnAdFullScreenContentClosed =
      WhileAlive([](AdsController& c) { c.PrintStatus("Interstitial ad closed."); });
  ad->OnAdImpressionRecorded =
      WhileAlive([](AdsController& c) { c.PrintStatus("Interstitial ad recorded an impression."); });
  ad->OnAdClicked = WhileAlive([](AdsController& c) { c.PrintStatus("Interstitial ad recorded a click."); });
  ad->OnAdFullScreenContentFailed = WhileAlive([](AdsController& c, const engine::AdError& failure) {
    c.PrintStatus("Interstitial ad failed to show with error: " + failure.message);
  });
  ad->OnAdPaid = WhileAlive([](AdsController& c, const engine::AdValue& value) {
    c.PrintStatus(PaidLine("Interstitial ad received a paid event.", value));
  });
}

void AdsController::ShowInterstitialAd() {
  if (!interstitialAd_ || !interstitialAd_->CanShowAd())
    return PrintStatus("Interstitial ad is not ready yet.");
  ConsentWindow::AfterConsent(GetScene(), WhileAlive([ad = interstitialAd_](AdsController&) { ad->Show(); }));
}

void AdsController::DestroyInterstitialAd() {
  if (interstitialAd_) interstitialAd_->Destroy();
}

void AdsController::RequestAndLoadRewardedAd() {
  PrintStatus("Requesting Rewarded ad.");
  Service().LoadRewarded(rewardedAdUnitId, CreateAdRequest(),
                         WhileAlive([](AdsController& c, std::shared_ptr<engine::FullScreenAd> ad,
                                       const std::optional<engine::AdError>& error) {
                           c.OnRewardedLoad(std::move(ad), error);
                         }));
}

void AdsController::OnRewardedLoad(std::shared_ptr<engine::FullScreenAd> ad,
                                   const std::optional<engine::AdError>& error) {
  // A missing ad counts as a failure even without an error, so the message may read error->message
  // only after testing that error is set.
  if (error || !ad) {
    PrintStatus(error ? "Rewarded ad failed to load with error: " + error->message
                      : "Rewarded ad failed to load.");
    OnRepeatLoad.Invoke();
    return;
  }
  IsRewardReady = true;
  PrintStatus("Rewarded ad loaded.");
  rewardedAd_ = ad;
  ad->OnAdFullScreenContentOpened =
      WhileAlive([](AdsController& c) { c.PrintStatus("Rewarded ad opening."); });
  // Closing does not mean the reward was earned; that is reported separately, by the callback
  // ShowRewardedAd gives to Show.
  ad->OnAdFullScreenContentClosed = WhileAlive([](AdsController& c) {
    c.PrintStatus("Rewarded ad closed.");
    c.OnAdClosedEvent.Invoke();
  });
  ad->OnAdImpressionRecorded =
      WhileAlive([](AdsController& c) { c.PrintStatus("Rewarded ad recorded an impression."); });
  ad->OnAdClicked = WhileAlive([](AdsController& c) { c.PrintStatus("Rewarded ad recorded a click."); });
  ad->OnAdFullScreenContentFailed = WhileAlive([](AdsController& c, const engine::AdError& failure) {
    c.PrintStatus("Rewarded ad failed to show with error: " + failure.message);
    c.OnRepeatLoad.Invoke();
  });
  ad->OnAdPaid = WhileAlive([](AdsController& c, const engine::AdValue& value) {
    c.PrintStatus(PaidLine("Rewarded ad received a paid event.", value));
  });
}

void AdsController::ShowRewardedAd() {
  if (!rewardedAd_) return PrintStatus("Rewarded ad is not ready yet.");
  IsRewardReady = false;
  ConsentWindow::AfterConsent(GetScene(), WhileAlive([ad = rewardedAd_](AdsController& controller) {
                                ad->Show(controller.WhileAlive([](AdsController& c) {
                                  OnRewardGranted.Raise();
                                  c.OnReward.Invoke();
                                }));
                              }));
}

// Asks with the default empty callback, so no load is tied to this answer. Without a consent
// window in the scene nothing happens.
void AdsController::LoadConsentScene() {
  if (ConsentWindow::Instance != nullptr) ConsentWindow::Instance->Ask();
}

void AdsController::Describe(engine::TypeBuilder<AdsController>& type) {
  type.Field("interstitialAdUnitId", &AdsController::interstitialAdUnitId)
      .Field("rewardedAdUnitId", &AdsController::rewardedAdUnitId)
      .Field("testDeviceId", &AdsController::testDeviceId)
      .Field("keyword", &AdsController::keyword)
      .Field("OnRepeatLoad", &AdsController::OnRepeatLoad)
      .Field("OnAdClosedEvent", &AdsController::OnAdClosedEvent)
      .Field("OnReward", &AdsController::OnReward)
      .Field("statusText", &AdsController::statusText)
      .Operation("RequestAndLoadInterstitialAd", &AdsController::RequestAndLoadInterstitialAd)
      .Operation("ShowInterstitialAd", &AdsController::ShowInterstitialAd)
      .Operation("DestroyInterstitialAd", &AdsController::DestroyInterstitialAd)
      .Operation("RequestAndLoadRewardedAd", &AdsController::RequestAndLoadRewardedAd)
      .Operation("ShowRewardedAd", &AdsController::ShowRewardedAd)
      .Operation("LoadConsentScene", &AdsController::LoadConsentScene);
}

}  // namespace game
