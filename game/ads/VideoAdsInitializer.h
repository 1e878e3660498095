#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/services/VideoAdsService.h"

namespace game {

// Starts the rewarded-video service once, as soon as the scene is made, so that it is ready by
// the first advert request.
class VideoAdsInitializer : public engine::Component, public engine::VideoAdsInitListener {
 public:
  // The service's game identifier for this build (the maker's account value).
  std::string androidGameId;
  // The identifier of the other phone platform; kept in the data, not used by this build.
  std::string iOSGameId;
  // Ask the service for test adverts only. Default true.
  bool testMode = true;

  // Does nothing when the service is already initialised or not supported here.
  void InitializeAds();

  void OnInitializationComplete() override;
  void OnInitializationFailed(engine::VideoAdsInitError error, const std::string& message) override;

  const std::string& GameId() const { return gameId_; }

  static void Describe(engine::TypeBuilder<VideoAdsInitializer>& type);

 protected:
  void OnCreated() override { InitializeAds(); }
  void OnDestroyed() override { StopListening(); }

 private:
  std::string gameId_;
};

}  // namespace game
