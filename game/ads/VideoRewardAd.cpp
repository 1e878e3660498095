#include "game/ads/VideoRewardAd.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "game/ads/ConsentWindow.h"

namespace game {

void VideoRewardAd::OnCreated() { adUnitId_ = androidAdUnitId; }

void VideoRewardAd::OnDestroyed() {
  // Both listener bases have a StopListening, so each call names its base; an unqualified call
  // would be ambiguous.
  engine::VideoAdsLoadListener::StopListening();
  engine::VideoAdsShowListener::StopListening();
}

void VideoRewardAd::LoadAd() {
  // The player may answer after this component is gone, so the callback holds a handle.
  ConsentWindow::AfterConsent(GetScene(), [self = engine::Handle<VideoRewardAd>(this)] {
    if (VideoRewardAd* ad = self.Get()) ad->RequestLoad();
  });
}

void VideoRewardAd::RequestLoad() {
  engine::Log::Debug("Loading Ad: " + adUnitId_);
  GetScene().GetPlatform().VideoAds().Load(adUnitId_, *this);
}

void VideoRewardAd::OnAdLoaded(const std::string& placement) {
  engine::Log::Debug("Ad Loaded: " + placement);
  if (placement == adUnitId_) isAdLoaded = true;
}

void VideoRewardAd::OnAdFailedToLoad(const std::string& placement, engine::VideoAdsLoadError error,
                                     const std::string& message) {
  engine::Log::Debug("Error loading Ad Unit " + placement + ": " + std::string(engine::ToString(error)) +
                     " - " + message);
  isAdLoaded = false;
}

void VideoRewardAd::ShowAd() {
  isAdLoaded = false;
  // Set before Show, since OnShowFailure would otherwise ignore a failure reported from within
  // that call.
  view_ = View::Showing;
  GetScene().GetPlatform().VideoAds().Show(adUnitId_, *this);
}

void VideoRewardAd::OnShowFailure(const std::string& placement, engine::VideoAdsShowError error,
                                  const std::string& message) {
  engine::Log::Debug("Error showing Ad Unit " + placement + ": " + std::string(engine::ToString(error)) +
                     " - " + message);
  // A second tap while the advert plays must not end the view it belongs to.
  if (placement != adUnitId_ || view_ != View::Showing || error == engine::VideoAdsShowError::AlreadyShowing)
    return;
  view_ = View::None;
  isAdLoaded = false;
  LoadAd();
}

void VideoRewardAd::OnShowComplete(const std::string& placement, engine::VideoAdsCompletion state) {
  if (placement != adUnitId_ || view_ != View::Showing) return;
  // Reset before OnReward runs: a ShowAd started from there sets Showing again, and a later reset
  // would wipe it.
  view_ = View::None;
  if (state == engine::VideoAdsCompletion::Completed)
    OnReward.Invoke();
  else
    LoadAd();
}

void VideoRewardAd::Describe(engine::TypeBuilder<VideoRewardAd>& type) {
  type.Field("androidAdUnitId", &VideoRewardAd::androidAdUnitId)
      .Field("iOSAdUnitId", &VideoRewardAd::iOSAdUnitId)
      .Field("OnReward", &VideoRewardAd::OnReward)
      .Operation("LoadAd", &VideoRewardAd::LoadAd)
      .Operation("ShowAd", &VideoRewardAd::ShowAd);
}

}  // namespace game
