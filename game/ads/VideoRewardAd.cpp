#include "game/ads/VideoRewardAd.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"

namespace game {

void VideoRewardAd::LoadAd() { engine::Log::Debug("Loading Ad: " + adUnitId_); }

void VideoRewardAd::ShowAd() { engine::Log::Debug("Showing Ad: " + adUnitId_); }

void VideoRewardAd::Describe(engine::TypeBuilder<VideoRewardAd>& type) {
  type.Field("androidAdUnitId", &VideoRewardAd::androidAdUnitId)
      .Field("iOSAdUnitId", &VideoRewardAd::iOSAdUnitId)
      .Field("OnReward", &VideoRewardAd::OnReward)
      .Operation("LoadAd", &VideoRewardAd::LoadAd)
      .Operation("ShowAd", &VideoRewardAd::ShowAd);
}

}  // namespace game
