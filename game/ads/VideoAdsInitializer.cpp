/*
 * Starts the video ads service with the Android game identifier and the test flag, passing this
 * component as the listener, and logs whether the start succeeded or failed.
 */
#include "game/ads/VideoAdsInitializer.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Platform.h"

namespace game {

void VideoAdsInitializer::InitializeAds() {
  gameId_ = androidGameId;
  engine::VideoAdsService& service = GetScene().GetPlatform().VideoAds();
  // gameId_ is already set above, so GameId returns it even when nothing is started here. The
  // check also lets the InitializeAds operation be called again without a second start once the
  // service is up.
  if (service.IsInitialized() || !service.IsSupported()) return;
  service.Initialize(gameId_, testMode, *this);
}

void VideoAdsInitializer::OnInitializationComplete() {
  engine::Log::Debug("Video ads initialization complete.");
}

void VideoAdsInitializer::OnInitializationFailed(engine::VideoAdsInitError error,
                                                 const std::string& message) {
  engine::Log::Debug("Video ads Initialization Failed: " + std::string(engine::ToString(error)) + " - " +
                     message);
}

void VideoAdsInitializer::Describe(engine::TypeBuilder<VideoAdsInitializer>& type) {
  type.Field("androidGameId", &VideoAdsInitializer::androidGameId)
      .Field("iOSGameId", &VideoAdsInitializer::iOSGameId)
      .Field("testMode", &VideoAdsInitializer::testMode)
      .Operation("InitializeAds", &VideoAdsInitializer::InitializeAds);
}

}  // namespace game
