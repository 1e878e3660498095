#include "app/ScriptAdCommands.h"

#include <limits>
#include <memory>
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
    // The advert keeps the action as long as the scene lives, which may be longer than the play.
    ad->OnReward.Add([rewards = std::weak_ptr<long>(play.adRewards)] {
      if (const std::shared_ptr<long> count = rewards.lock()) ++*count;
    });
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
  if (what == "loaded" || what == "showing") {
    bool expected = false;
    if (std::string failure = ReadBool(wanted, expected); !failure.empty()) co_return failure;
    const bool found =
        what == "loaded" ? game::VideoRewardAd::isAdLoaded.Get() : play.Platform().LocalAds().IsShowing();
    if (found != expected) co_return std::string("found ") + (found ? "true" : "false");
    co_return "";
  }
  if (what == "rewards" || what == "loads") {
    long expected = 0;
    if (std::string failure = ReadWhole(wanted, "a count", 0, std::numeric_limits<int>::max(), expected);
        !failure.empty())
      co_return failure;
    const long found = what == "rewards" ? *play.adRewards : play.Platform().LocalAds().LoadsAsked();
    if (found != expected) co_return "found " + std::to_string(found);
    co_return "";
  }
  co_return Quoted(what) + " is none of loaded, rewards, loads, showing";
}

}  // namespace app::script
