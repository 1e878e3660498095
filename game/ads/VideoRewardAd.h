#pragma once

#include <string>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// The one rewarded placement of the rewarded-video service. Reward buttons read isAdLoaded before
// they ask for an advert; the scene binds LoadAd and ShowAd to the reward dispatcher's load and
// show hooks and OnReward to its reward call.
class VideoRewardAd : public engine::Component {
 public:
  // Whether an advert of the placement is loaded and not yet shown. Starts false.
  static inline bool isAdLoaded = false;

  // The placement this build asks for. Default "Rewarded_Android".
  std::string androidAdUnitId = "Rewarded_Android";
  // The placement of the other phone platform; kept in the data, not used by this build.
  std::string iOSAdUnitId = "Rewarded_iOS";
  // Runs once for every view of the placement that played to its end.
  engine::ActionList OnReward;

  void LoadAd();
  void ShowAd();

  const std::string& AdUnitId() const { return adUnitId_; }

  static void Describe(engine::TypeBuilder<VideoRewardAd>& type);

 protected:
  void OnCreated() override { adUnitId_ = androidAdUnitId; }

 private:
  std::string adUnitId_;
};

}  // namespace game
