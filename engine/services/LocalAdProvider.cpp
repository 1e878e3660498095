#include "engine/services/LocalAdProvider.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr const char* kNoConnection = "No connection: the advert could not be fetched";

// A callback for one listener that is dropped if the listener is gone or stopped listening by the
// time the main thread runs it.
template <class Listener, class Call>
std::function<void()> ToListener(Listener& listener, Call call) {
  // The token is tested when the callback runs, not when it is queued, and the raw pointer is used
  // only after that test.
  return [token = listener.Token(), listener = &listener, call = std::move(call)] {
    if (!token.expired()) call(*listener);
  };
}

}  // namespace

// A full-screen advert this provider filled. Its events reach the game only while it is not
// destroyed and the provider that made it has not been reset or destroyed.
class LocalAdProvider::Handle final : public FullScreenAd, public std::enable_shared_from_this<Handle> {
 public:
  // Holds the generation weakly: once the provider replaces or destroys its own, this expires and
  // provider_ is no longer used.
  Handle(LocalAdProvider& provider, bool rewarded)
      : provider_(&provider), generation_(provider.generation_), rewarded_(rewarded) {}

  bool CanShowAd() const override { return !destroyed_ && !shown_ && !generation_.expired(); }

  void Show(std::function<void()> onUserEarnedReward) override {
    if (generation_.expired()) return;
    // The provider's callbacks hold the advert weakly, so a handle the game has let go of gets no
    // further events and no reward.
    const std::weak_ptr<Handle> self = weak_from_this();
    // A destroyed advert takes this branch too, but Event drops the callback for it; the failure
    // is heard only from an advert that was shown and not destroyed.
    if (destroyed_ || shown_) {
      provider_->Emit(Event(self, [](FullScreenAd& ad) {
        if (ad.OnAdFullScreenContentFailed) ad.OnAdFullScreenContentFailed({"The advert was already shown"});
      }));
      return;
    }
    std::function<void()> onEarned;
    if (rewarded_ && onUserEarnedReward)
      onEarned = [self, reward = std::move(onUserEarnedReward)] {
        const auto ad = self.lock();
        if (ad && !ad->IsDestroyed()) reward();
      };
    // The closing callback ignores whether the reward was earned, since onEarned reports that
    // separately.
    const bool started =
        provider_->BeginShow(rewarded_, std::move(onEarned), [provider = provider_, self](bool) {
          provider->Emit(Event(self, [](FullScreenAd& ad) {
            if (ad.OnAdFullScreenContentClosed) ad.OnAdFullScreenContentClosed();
          }));
        });
    if (!started) {
      provider_->Emit(Event(self, [](FullScreenAd& ad) {
        if (ad.OnAdFullScreenContentFailed) ad.OnAdFullScreenContentFailed({"Another advert is on screen"});
      }));
      return;
    }
    // Set only once the show has started, so an advert refused because another was on screen can
    // be shown later.
    shown_ = true;
    provider_->Emit(Event(self, [](FullScreenAd& ad) {
      if (ad.OnAdFullScreenContentOpened) ad.OnAdFullScreenContentOpened();
      if (ad.OnAdImpressionRecorded) ad.OnAdImpressionRecorded();
    }));
  }

  void Destroy() override { destroyed_ = true; }
  bool IsDestroyed() const override { return destroyed_; }

 private:
  template <class Call>
  static std::function<void()> Event(std::weak_ptr<Handle> self, Call call) {
    return [self = std::move(self), call = std::move(call)] {
      const auto ad = self.lock();
      if (ad && !ad->IsDestroyed()) call(*ad);
    };
  }

  LocalAdProvider* provider_;
  std::weak_ptr<char> generation_;
  bool rewarded_;
  bool destroyed_ = false;
  bool shown_ = false;
};

LocalAdProvider::LocalAdProvider(MainThreadQueue& mainThread) : mainThread_(mainThread) {}

LocalAdProvider::~LocalAdProvider() = default;

void LocalAdProvider::Fill() {
  offline_ = false;
  failNextLoad_ = false;
  skipNextShow_ = false;
}

// Replacing generation_ expires the weak copies in handles and in a queued initialisation. Pending
// loads and the advert on screen are dropped without running finish or onClosed.
void LocalAdProvider::Reset() {
  generation_ = std::make_shared<char>();
  videoInitialized_ = false;
  loadsAsked_ = 0;
  loads_.clear();
  loadedPlacements_.clear();
  showing_.reset();
  outbox_.clear();
  presenter_ = nullptr;
}

void LocalAdProvider::Advance(float dt) {
  // Loads that finish now may ask for new ones; those start their own wait.
  std::vector<PendingLoad> due;
  for (PendingLoad& load : loads_) load.secondsLeft -= dt;
  // The stable partition keeps loads that end in the same step in the order they were asked for.
  // With steps of 1.0 s, a load goes from 1.5 to 0.5 to -0.5 and finishes on the second step.
  const auto done = std::stable_partition(loads_.begin(), loads_.end(),
                                          [](const PendingLoad& load) { return load.secondsLeft > 0.0f; });
  std::move(done, loads_.end(), std::back_inserter(due));
  loads_.erase(done, loads_.end());
  for (PendingLoad& load : due) load.finish(!load.fails);

  if (showing_) {
    showing_->shownFor += dt;
    showing_->secondsLeft = std::max(0.0f, showing_->secondsLeft - dt);
    // The earned flag lets the reward out once, though an advert with a presenter may stay at zero
    // for many frames. It is queued before CloseShown can queue the closing event, so the reward
    // arrives first.
    if (showing_->secondsLeft <= 0.0f && !showing_->earned) {
      showing_->earned = true;
      if (showing_->onEarned) Emit(showing_->onEarned);
    }
    // With steps of 0.4 s a skipped advert closes on the third, at 1.2 s, with 3.8 s left and no
    // reward. A single step of 5 s or more earns the reward before the skip closes the advert.
    const bool skipNow = showing_->skips && showing_->shownFor >= kSkipAfterSeconds;
    const bool closesItself = presenter_ == nullptr && showing_->earned;
    if (skipNow || closesItself) CloseShown();
  }
  // Comes last, so that everything queued during this step goes out with it.
  HandOver();
}

float LocalAdProvider::SecondsLeft() const { return showing_ ? showing_->secondsLeft : 0.0f; }

// The slot is emptied before the presenter and onClosed are called, so both find nothing showing
// and a second call from there does nothing.
void LocalAdProvider::CloseShown() {
  if (!showing_) return;
  Showing ended = std::move(*showing_);
  showing_.reset();
  if (presenter_ != nullptr) presenter_->CloseAdvert();
  ended.onClosed(ended.earned);
}

void LocalAdProvider::BeginLoad(std::function<void(bool filled)> finish) {
  ++loadsAsked_;
  // The outcome is fixed when the load is asked for; going offline or back online during the wait
  // does not change it. A requested failure is used up by this load even when offline would have
  // failed it anyway.
  const bool fails = offline_ || failNextLoad_;
  failNextLoad_ = false;
  loads_.push_back({kLoadSeconds, fails, std::move(finish)});
}

bool LocalAdProvider::BeginShow(bool rewarded, std::function<void()> onEarned,
                                std::function<void(bool earned)> onClosed) {
  // A refused show leaves skipNextShow_ set for the next one that starts.
  if (showing_) return false;
  Showing showing;
  showing.skips = skipNextShow_;
  skipNextShow_ = false;
  showing.onEarned = std::move(onEarned);
  showing.onClosed = std::move(onClosed);
  // Stored before the presenter opens, so a card asking for the countdown at once gets the full
  // time.
  showing_ = std::move(showing);
  if (presenter_ != nullptr) presenter_->OpenAdvert(rewarded);
  return true;
}

void LocalAdProvider::Initialize(const std::string& gameId, bool, VideoAdsInitListener& listener) {
  if (gameId.empty()) {
    Emit(ToListener(listener, [](VideoAdsInitListener& l) {
      l.OnInitializationFailed(VideoAdsInitError::InvalidArgument, "The game identifier is empty");
    }));
    return;
  }
  // Initialisation takes effect when this callback runs, so a Load made before then still fails as
  // not initialized. The generation check also protects `this`, as the generation ends with the
  // provider.
  Emit([this, generation = std::weak_ptr<char>(generation_),
        call = ToListener(listener, [](VideoAdsInitListener& l) { l.OnInitializationComplete(); })] {
    if (generation.expired()) return;
    videoInitialized_ = true;
    call();
  });
}

void LocalAdProvider::Load(const std::string& placement, VideoAdsLoadListener& listener) {
  if (!videoInitialized_) {
    Emit(ToListener(listener, [placement](VideoAdsLoadListener& l) {
      l.OnAdFailedToLoad(placement, VideoAdsLoadError::InitializeFailed, "The service is not initialized");
    }));
    return;
  }
  BeginLoad(
      [this, placement,
       delivered = ToListener(listener, [placement](VideoAdsLoadListener& l) { l.OnAdLoaded(placement); }),
       failed = ToListener(listener, [placement](VideoAdsLoadListener& l) {
         l.OnAdFailedToLoad(placement, VideoAdsLoadError::NoFill, kNoConnection);
       })](bool filled) {
        // The placement counts as loaded even if its listener is gone by now. It is a set, so
        // loading a placement twice before showing it still allows one show.
        if (filled) loadedPlacements_.insert(placement);
        Emit(filled ? delivered : failed);
      });
}

void LocalAdProvider::Show(const std::string& placement, VideoAdsShowListener& listener) {
  const auto fail = [&](VideoAdsShowError error, const char* message) {
    Emit(ToListener(listener, [placement, error, message](VideoAdsShowListener& l) {
      l.OnShowFailure(placement, error, message);
    }));
  };
  if (!videoInitialized_) return fail(VideoAdsShowError::NotInitialized, "The service is not initialized");
  if (showing_) return fail(VideoAdsShowError::AlreadyShowing, "Another advert is on screen");
  // Erasing is the last check because it uses up the loaded advert; a show refused by the checks
  // above keeps it.
  if (loadedPlacements_.erase(placement) == 0)
    return fail(VideoAdsShowError::NotReady, "No advert of the placement is loaded");
  // No onEarned is passed: this service learns of the reward through Completed or Skipped when the
  // advert closes.
  BeginShow(true, {},
            [this,
             complete = ToListener(listener,
                                   [placement](VideoAdsShowListener& l) {
                                     l.OnShowComplete(placement, VideoAdsCompletion::Completed);
                                   }),
             skipped = ToListener(listener, [placement](VideoAdsShowListener& l) {
               l.OnShowComplete(placement, VideoAdsCompletion::Skipped);
             })](bool earned) { Emit(earned ? complete : skipped); });
  Emit(ToListener(listener, [placement](VideoAdsShowListener& l) { l.OnShowStart(placement); }));
}

void LocalAdProvider::Initialize(std::function<void()> onComplete) {
  if (onComplete) Emit(std::move(onComplete));
}

void LocalAdProvider::LoadInterstitial(const std::string&, const AdRequest&, LoadCallback done) {
  LoadFullScreen(false, std::move(done));
}

void LocalAdProvider::LoadRewarded(const std::string&, const AdRequest&, LoadCallback done) {
  LoadFullScreen(true, std::move(done));
}

void LocalAdProvider::LoadFullScreen(bool rewarded, LoadCallback done) {
  BeginLoad([this, rewarded, done = std::move(done)](bool filled) {
    if (!filled) {
      Emit([done] { done(nullptr, AdError{kNoConnection}); });
      return;
    }
    // The handle is made when the load fills, and the queued callback keeps it alive until the
    // game receives it.
    std::shared_ptr<FullScreenAd> ad = std::make_shared<Handle>(*this, rewarded);
    Emit([done, ad] { done(ad, std::nullopt); });
  });
}

void LocalAdProvider::HandOver() {
  if (outbox_.empty()) return;
  std::vector<std::function<void()>> batch;
  batch.swap(outbox_);
  worker_.Post([this, batch = std::move(batch)]() mutable {
    for (auto& callback : batch) mainThread_.Post(std::move(callback));
  });
  worker_.Wait();
}

}  // namespace engine
