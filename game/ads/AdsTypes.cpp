#include "game/ads/AdsTypes.h"

#include "game/ads/AdCard.h"
#include "game/ads/AdsController.h"
#include "game/ads/ConsentWindow.h"
#include "game/ads/VideoAdsInitializer.h"
#include "game/ads/VideoRewardAd.h"

namespace game {

void RegisterAdsTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<VideoRewardAd>("VideoRewardAd");
  registry.AddComponent<VideoAdsInitializer>("VideoAdsInitializer");
  registry.AddComponent<AdsController>("AdsController");
  registry.AddComponent<AdCard>("AdCard");
  registry.AddComponent<ConsentWindow>("ConsentWindow");
}

}  // namespace game
