#include "app/ScriptAdCommands.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/services/LocalAdProvider.h"
#include "game/ads/VideoRewardAd.h"

namespace app::script {
namespace {

// The scene's rewarded placement, counting the rewards it reports from the first time it is
// asked for; a restart brings a new one, which is counted on from there.
game::VideoRewardAd* WatchedAd(Play& play) {
  game::VideoRewardAd* ad = play.Scene().FindFirstActive<game::VideoRewardAd>();
  if (ad != nullptr && play.watchedAd.Get() != ad) {
    ad->OnReward.Add([&play] { ++play.adRewards; });
    play.watchedAd = ad;
  }
  return ad;
}

}  // namespace

CommandRun Ads(Play& play, const Arguments& args) {
  engine::LocalAdProvider& ads = play.Platform().LocalAds();
  const std::string& outcome = args[0];
  if (outcome == "fill") {
    ads.Fill();
  } else if (outcome == "fail") {
    ads.FailNextLoad();
  } else if (outcome == "offline") {
    ads.SetOffline(true);
  } else if (outcome == "skip") {
    ads.SkipNextShow();
  } else if (outcome == "load" || outcome == "show") {
    game::VideoRewardAd* ad = WatchedAd(play);
    if (ad == nullptr) co_return "the scene has no rewarded advert";
    outcome == "load" ? ad->LoadAd() : ad->ShowAd();
  } else {
    co_return Quoted(outcome) + " is none of fill, fail, offline, skip, load, show";
  }
  co_return "";
}

CommandRun ExpectAd(Play& play, const Arguments& args) {
  const std::string& what = args[0];
  const std::string& wanted = args[1];
  WatchedAd(play);
  std::string found;
  if (what == "loaded")
    found = game::VideoRewardAd::isAdLoaded ? "true" : "false";
  else if (what == "rewards")
    found = std::to_string(play.adRewards);
  else if (what == "loads")
    found = std::to_string(play.Platform().LocalAds().LoadsAsked());
  else if (what == "showing")
    found = play.Platform().LocalAds().IsShowing() ? "true" : "false";
  else
    co_return Quoted(what) + " is none of loaded, rewards, loads, showing";
  if (found != wanted) co_return "found " + found;
  co_return "";
}

}  // namespace app::script
