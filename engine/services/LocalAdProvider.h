#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/services/MainThreadQueue.h"
#include "engine/services/MobileAdsService.h"
#include "engine/services/VideoAdsService.h"
#include "engine/services/Worker.h"

namespace engine {

// Draws the advert on screen: the game's own card. The provider opens it when a show starts and
// closes it when the view ends; the card asks the provider for the countdown and calls
// CloseShown when the player closes it.
class AdPresenter {
 public:
  virtual void OpenAdvert(bool rewarded) = 0;
  virtual void CloseAdvert() = 0;

 protected:
  ~AdPresenter() = default;
};

// The advertising provider of this build, behind both advertising services: no network, the
// game's own card for an advert. A load completes kLoadSeconds of game time after it was asked
// for; a shown advert counts down kCountdownSeconds and has earned its reward only once the
// countdown has run out; closing it before then is a skip. With no presenter an advert is shown
// unseen and closes itself when its countdown ends.
//
// Callbacks are made on a worker thread and handed to the main thread's queue, as a network
// service would; Advance waits for the worker, so what a frame delivers is the same on every run.
class LocalAdProvider final : public VideoAdsService, public MobileAdsService {
 public:
  static constexpr float kLoadSeconds = 1.5f;
  static constexpr float kCountdownSeconds = 5.0f;
  // A skipped advert is closed this long after it appeared, as a player who does not wait would.
  static constexpr float kSkipAfterSeconds = 1.0f;

  explicit LocalAdProvider(MainThreadQueue& mainThread);
  ~LocalAdProvider() override;
  LocalAdProvider(const LocalAdProvider&) = delete;
  LocalAdProvider& operator=(const LocalAdProvider&) = delete;

  // --- What the next requests meet (--offline, the `ads` play command) -----------------------
  // Offline, every load fails as with no connection until the provider is back online.
  void SetOffline(bool offline) { offline_ = offline; }
  bool IsOffline() const { return offline_; }
  void FailNextLoad() { failNextLoad_ = true; }
  void SkipNextShow() { skipNextShow_ = true; }
  // Back online; loads fill and views play as the player lets them.
  void Fill();

  // --- Main thread, every frame --------------------------------------------------------------
  // Moves loads and the advert on screen on by `dt` seconds of game time and hands what became
  // due to the main thread's queue.
  void Advance(float dt);

  // --- The advert on screen ------------------------------------------------------------------
  void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }
  const AdPresenter* Presenter() const { return presenter_; }
  bool IsShowing() const { return showing_.has_value(); }
  // Seconds left of the countdown, 0 once it ran out or with nothing shown.
  float SecondsLeft() const;
  // The player closes the advert: a reward only if the countdown ran out.
  void CloseShown();

  // Loads asked for since the provider was made or reset, of both services together.
  int LoadsAsked() const { return loadsAsked_; }
  // A relaunch of the game: initialisation, loads and the advert on screen are forgotten; whether
  // the machine is offline is not.
  void Reset();

  // --- VideoAdsService -----------------------------------------------------------------------
  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return videoInitialized_; }
  void Initialize(const std::string& gameId, bool testMode, VideoAdsInitListener& listener) override;
  void Load(const std::string& placement, VideoAdsLoadListener& listener) override;
  void Show(const std::string& placement, VideoAdsShowListener& listener) override;

  // --- MobileAdsService ----------------------------------------------------------------------
  void SetiOSAppPauseOnBackground(bool) override {}
  void SetRequestConfiguration(const RequestConfiguration& configuration) override {
    configuration_ = configuration;
  }
  const RequestConfiguration& Configuration() const { return configuration_; }
  void Initialize(std::function<void()> onComplete) override;
  void LoadInterstitial(const std::string& adUnitId, const AdRequest& request, LoadCallback done) override;
  void LoadRewarded(const std::string& adUnitId, const AdRequest& request, LoadCallback done) override;
  void PostToMainThread(std::function<void()> work) override { mainThread_.Post(std::move(work)); }

 private:
  class Handle;
  friend class Handle;

  // A load under way: when its time is up it fills or fails, and says so through `finish`.
  struct PendingLoad {
    float secondsLeft;
    bool fails;
    std::function<void(bool filled)> finish;
  };

  // The view on screen: a placement of the video service or a full-screen advert handle.
  struct Showing {
    float secondsLeft = kCountdownSeconds;
    float shownFor = 0.0f;
    bool skips = false;
    bool earned = false;
    std::function<void()> onEarned;
    std::function<void(bool earned)> onClosed;
  };

  void BeginLoad(std::function<void(bool filled)> finish);
  void LoadFullScreen(bool rewarded, LoadCallback done);
  bool BeginShow(bool rewarded, std::function<void()> onEarned, std::function<void(bool earned)> onClosed);
  // Queues a callback for the main thread; Advance hands it over through the worker.
  void Emit(std::function<void()> callback) { outbox_.push_back(std::move(callback)); }
  void HandOver();

  MainThreadQueue& mainThread_;
  AdPresenter* presenter_ = nullptr;
  RequestConfiguration configuration_;
  bool offline_ = false;
  bool failNextLoad_ = false;
  bool skipNextShow_ = false;
  bool videoInitialized_ = false;
  int loadsAsked_ = 0;
  std::vector<PendingLoad> loads_;
  std::set<std::string> loadedPlacements_;
  std::optional<Showing> showing_;
  std::vector<std::function<void()>> outbox_;
  // Bumped by Reset, so that what was under way before a relaunch never lands after it.
  std::shared_ptr<char> generation_ = std::make_shared<char>();

  // Last, so that it has run every job before the members its jobs read go.
  Worker worker_;
};

}  // namespace engine
