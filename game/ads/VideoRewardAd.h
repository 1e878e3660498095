#pragma once

#include <string>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/SceneStatic.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/services/VideoAdsService.h"

namespace game {

// The one rewarded placement of the rewarded-video service. Reward buttons read isAdLoaded before
// they ask for an advert; the scene binds LoadAd and ShowAd to the reward dispatcher's load and
// show hooks and OnReward to its reward call.
class VideoRewardAd : public engine::Component,
                      public engine::VideoAdsLoadListener,
                      public engine::VideoAdsShowListener {
 public:
  // Whether an advert of the placement is loaded and not yet shown. False at every start of a
  // scene; a show or a failed show clears it, so a button never offers an advert that is spent.
  static inline engine::SceneStatic<bool> isAdLoaded{false};

  // The placement this build asks for. Default "Rewarded_Android".
  std::string androidAdUnitId = "Rewarded_Android";
  // The placement of the other phone platform; kept in the data, not used by this build.
  std::string iOSAdUnitId = "Rewarded_iOS";
  // Runs once for every view of the placement that played to its end.
  engine::ActionList OnReward;

  // Asks the service for an advert; the first time, after the player answered the consent window.
  void LoadAd();
  // Shows the loaded advert. A view that is not played to its end, or a show that fails, asks for
  // a new advert at once, since the spent one can never be shown again.
  void ShowAd();

  const std::string& AdUnitId() const { return adUnitId_; }
  bool IsShowing() const { return view_ == View::Showing; }

  void OnAdLoaded(const std::string& placement) override;
  void OnAdFailedToLoad(const std::string& placement, engine::VideoAdsLoadError error,
                        const std::string& message) override;
  void OnShowFailure(const std::string& placement, engine::VideoAdsShowError error,
                     const std::string& message) override;
  void OnShowStart(const std::string&) override {}
  void OnShowClick(const std::string&) override {}
  void OnShowComplete(const std::string& placement, engine::VideoAdsCompletion state) override;

  static void Describe(engine::TypeBuilder<VideoRewardAd>& type);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  // Whether a view asked for by ShowAd is under way; only its first end counts.
  enum class View { None, Showing };

  void RequestLoad();

  std::string adUnitId_;
  View view_ = View::None;
};

}  // namespace game
