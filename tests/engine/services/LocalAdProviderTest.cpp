#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/LocalAdProvider.h"
#include "engine/services/MainThreadQueue.h"
#include "tests/Frame.h"

namespace {

using tidepaw_test::kFrame;

// Writes down every callback as a line, and on which thread it came.
class Journal : public engine::VideoAdsInitListener,
                public engine::VideoAdsLoadListener,
                public engine::VideoAdsShowListener {
 public:
  std::vector<std::string> lines;
  bool offMainThread = false;

  void OnInitializationComplete() override { Note("initialized"); }
  void OnInitializationFailed(engine::VideoAdsInitError error, const std::string&) override {
    Note("init failed " + std::string(engine::ToString(error)));
  }
  void OnAdLoaded(const std::string& placement) override { Note("loaded " + placement); }
  void OnAdFailedToLoad(const std::string& placement, engine::VideoAdsLoadError error,
                        const std::string&) override {
    Note("load failed " + placement + " " + std::string(engine::ToString(error)));
  }
  void OnShowFailure(const std::string& placement, engine::VideoAdsShowError error,
                     const std::string&) override {
    Note("show failed " + placement + " " + std::string(engine::ToString(error)));
  }
  void OnShowStart(const std::string& placement) override { Note("started " + placement); }
  void OnShowClick(const std::string& placement) override { Note("clicked " + placement); }
  void OnShowComplete(const std::string& placement, engine::VideoAdsCompletion state) override {
    Note(std::string(state == engine::VideoAdsCompletion::Completed ? "completed " : "skipped ") + placement);
  }

 private:
  void Note(std::string line) {
    // Once set, the flag stays set, so one check at the end covers every callback before it. The
    // thread compared with is the one that built the journal, which must therefore be the thread
    // that runs the queue.
    offMainThread |= std::this_thread::get_id() != main_;
    lines.push_back(std::move(line));
  }
  std::thread::id main_ = std::this_thread::get_id();
};

// Stands in for the screen that shows an advert and counts how often it is told to open and close.
class Presenter : public engine::AdPresenter {
 public:
  int opened = 0;
  int closed = 0;
  void OpenAdvert(bool) override { ++opened; }
  void CloseAdvert() override { ++closed; }
};

// A provider and its main-thread queue, driven frame by frame as a scene drives them.
struct Ads {
  // Declared before the provider, which is constructed with a reference to it and is destroyed
  // first.
  engine::MainThreadQueue queue;
  engine::LocalAdProvider provider{queue};
  Journal journal;

  void Frames(float seconds) {
    // Rounds to the nearest whole number of frames, so float error can't lose one: Frames(kFrame)
    // gives 1 + 0.5, cut to 1. Any time smaller than half a frame runs nothing.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
      provider.Advance(kFrame);
      // Runs after Advance in the same frame, so a callback the provider posts while advancing is
      // delivered without waiting another frame.
      queue.RunPending();
    }
  }
  // Brings the provider to the state most tests start from and wipes the journal, so their
  // expected lines hold only what they did themselves.
  void Initialized() {
    provider.Initialize("4700001", true, static_cast<engine::VideoAdsInitListener&>(journal));
    Frames(kFrame);
    journal.lines.clear();
  }
  // Waits one frame past the load delay, then clears the journal whether the load succeeded or
  // failed. A test that needs the outcome must make its own load.
  void Loaded() {
    provider.Load("Rewarded", journal);
    Frames(engine::LocalAdProvider::kLoadSeconds + kFrame);
    journal.lines.clear();
  }
};

TEST(LocalAdProvider, ALoadFillsAfterItsDelayOnTheMainThreadAndNeverInsideTheCall) {
  Ads ads;
  ads.Initialized();
  ads.provider.Load("Rewarded", ads.journal);
  EXPECT_TRUE(ads.journal.lines.empty());
  ads.Frames(engine::LocalAdProvider::kLoadSeconds - 0.1f);
  EXPECT_TRUE(ads.journal.lines.empty());
  // The total is now 0.05 seconds past the delay, so the advert arrives between the two checks.
  ads.Frames(0.15f);
  EXPECT_EQ(ads.journal.lines, (std::vector<std::string>{"loaded Rewarded"}));
  EXPECT_FALSE(ads.journal.offMainThread);
  EXPECT_EQ(ads.provider.LoadsAsked(), 1);
}

TEST(LocalAdProvider, OfflineEveryLoadFailsAFailedLoadFailsOnlyOnceAndFillBringsItBack) {
  Ads ads;
  ads.Initialized();
  ads.provider.SetOffline(true);
  // Spends one failed load whose line is cleared, so the failure checked below is the second in a
  // row: being offline doesn't wear off after one load.
  ads.Loaded();
  ads.provider.Load("Rewarded", ads.journal);
  ads.Frames(1.6f);
  EXPECT_EQ(ads.journal.lines, (std::vector<std::string>{"load failed Rewarded NO_FILL"}));

  ads.provider.Fill();
  // Marks a single load. Of the two loads that follow, the first fails and the second is filled.
  ads.provider.FailNextLoad();
  ads.journal.lines.clear();
  ads.provider.Load("Rewarded", ads.journal);
  ads.Frames(1.6f);
  ads.provider.Load("Rewarded", ads.journal);
  ads.Frames(1.6f);
  EXPECT_EQ(ads.journal.lines, (std::vector<std::string>{"load failed Rewarded NO_FILL", "loaded Rewarded"}));
}

TEST(LocalAdProvider, AShowPaysOnlyWhenTheCountdownRanOutAndSpendsTheLoadedAdvert) {
  struct Case {
    const char* name;
    float closeAfter;
    const char* ending;
  };
  // The middle and last cases lie 0.1 seconds on either side of the countdown's end, which pins
  // the moment when closing turns from skipped to completed.
  const Case cases[] = {
      {"closed at once", 0.1f, "skipped Rewarded"},
      {"closed just before the end", engine::LocalAdProvider::kCountdownSeconds - 0.1f, "skipped Rewarded"},
      {"closed after the end", engine::LocalAdProvider::kCountdownSeconds + 0.1f, "completed Rewarded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ads ads;
    Presenter presenter;
    ads.provider.SetPresenter(&presenter);
    ads.Initialized();
    ads.Loaded();
    ads.provider.Show("Rewarded", ads.journal);
    // The presenter is opened inside Show itself, before any frame has run, while the listener
    // hears of the start only through the queue.
    EXPECT_EQ(presenter.opened, 1);
    ads.Frames(c.closeAfter);
    ads.provider.CloseShown();
    ads.Frames(kFrame);
    EXPECT_EQ(presenter.closed, 1);
    EXPECT_EQ(ads.journal.lines, (std::vector<std::string>{"started Rewarded", c.ending}));

    ads.journal.lines.clear();
    // Nothing was loaded in between, so this fails even in the skipped cases: an advert is used up
    // by being shown, not by being watched to the end.
    ads.provider.Show("Rewarded", ads.journal);
    ads.Frames(kFrame);
    EXPECT_EQ(ads.journal.lines, (std::vector<std::string>{"show failed Rewarded NOT_READY"}));
  }
}

// No presenter is set here, so there is nobody to close the advert and the provider has to end it
// by itself.
TEST(LocalAdProvider, ASkippedShowClosesItselfEarlyAndAnUnseenOneClosesItselfAtTheEnd) {
  Ads ads;
  ads.Initialized();
  ads.Loaded();
  ads.provider.SkipNextShow();
  ads.provider.Show("Rewarded", ads.journal);
  ads.Frames(engine::LocalAdProvider::kSkipAfterSeconds + kFrame);
  EXPECT_FALSE(ads.provider.IsShowing());
  EXPECT_EQ(ads.journal.lines.back(), "skipped Rewarded");

  ads.Loaded();
  // The skip applied to the previous show only, so this one runs its full countdown and completes.
  ads.provider.Show("Rewarded", ads.journal);
  ads.Frames(engine::LocalAdProvider::kCountdownSeconds + kFrame);
  EXPECT_FALSE(ads.provider.IsShowing());
  EXPECT_EQ(ads.journal.lines.back(), "completed Rewarded");
}

TEST(LocalAdProvider, ShowsAndLoadsOutOfTurnFailWithTheirReason) {
  Ads ads;
  // Both calls come before Initialize. Their failures wait in the queue like any other callback
  // and arrive in the order of the calls.
  ads.provider.Load("Rewarded", ads.journal);
  ads.provider.Show("Rewarded", ads.journal);
  ads.provider.Initialize("", true, static_cast<engine::VideoAdsInitListener&>(ads.journal));
  ads.Frames(kFrame);
  EXPECT_EQ(ads.journal.lines, (std::vector<std::string>{"load failed Rewarded INITIALIZE_FAILED",
                                                         "show failed Rewarded NOT_INITIALIZED",
                                                         "init failed INVALID_ARGUMENT"}));
  EXPECT_FALSE(ads.provider.IsInitialized());

  // A failed initialization isn't final: the same provider can be initialized again.
  ads.Initialized();
  ads.Loaded();
  // The placement already holds an advert, and asking again is still answered with a plain
  // "loaded".
  ads.provider.Load("Rewarded", ads.journal);
  ads.Frames(1.6f);
  ads.provider.Show("Rewarded", ads.journal);
  // Comes while the first show is on screen, and is refused without disturbing it.
  ads.provider.Show("Rewarded", ads.journal);
  ads.Frames(kFrame);
  EXPECT_EQ(ads.journal.lines, (std::vector<std::string>{"loaded Rewarded", "started Rewarded",
                                                         "show failed Rewarded ALREADY_SHOWING"}));
}

TEST(LocalAdProvider, CallbacksForAListenerThatIsGoneOrStoppedListeningOrForgottenByAResetAreDropped) {
  Ads ads;
  ads.Initialized();
  auto gone = std::make_unique<Journal>();
  ads.provider.Load("Rewarded", *gone);
  // The load is still under way, so its answer will come due after the listener is freed. The
  // provider must notice that, or it would call into a destroyed object during the frames below.
  gone.reset();
  Journal stopped;
  ads.provider.Load("Rewarded", static_cast<engine::VideoAdsLoadListener&>(stopped));
  // The listener is still alive but has opted out. The cast selects the load listener among the
  // journal's three bases.
  static_cast<engine::VideoAdsLoadListener&>(stopped).StopListening();
  ads.Frames(1.6f);
  EXPECT_TRUE(stopped.lines.empty());

  ads.provider.Load("Rewarded", ads.journal);
  // This journal is alive and still listening, so its silence comes from Reset alone, which
  // forgets the load under way and the initialization too.
  ads.provider.Reset();
  ads.Frames(1.6f);
  EXPECT_TRUE(ads.journal.lines.empty());
  EXPECT_FALSE(ads.provider.IsInitialized());
}

// --- The full-screen service -------------------------------------------------------------------

struct FullScreenJournal {
  std::vector<std::string> lines;
  std::shared_ptr<engine::FullScreenAd> ad;

  // The returned callback holds a pointer to this journal, which must stay in place until the load
  // has answered. The advert's handlers are attached as it arrives, so they are ready before a
  // test can show it.
  engine::MobileAdsService::LoadCallback Keep() {
    return [this](std::shared_ptr<engine::FullScreenAd> loaded, std::optional<engine::AdError> error) {
      lines.push_back(error ? "failed: " + error->message : "loaded");
      ad = std::move(loaded);
      // A failed load brings no advert, so there is nothing to attach handlers to, and an advert
      // kept from an earlier load has just been replaced by null.
      if (!ad) return;
      ad->OnAdFullScreenContentOpened = [this] { lines.push_back("opened"); };
      ad->OnAdImpressionRecorded = [this] { lines.push_back("impression"); };
      ad->OnAdFullScreenContentClosed = [this] { lines.push_back("closed"); };
      ad->OnAdFullScreenContentFailed = [this](const engine::AdError& e) {
        lines.push_back("failed " + e.message);
      };
    };
  }
};

TEST(LocalAdProvider, ARewardedAdvertEarnsAtTheEndOfItsCountdownAndAnInterstitialNever) {
  for (const bool rewarded : {true, false}) {
    SCOPED_TRACE(rewarded ? "rewarded" : "interstitial");
    Ads ads;
    FullScreenJournal journal;
    if (rewarded)
      ads.provider.LoadRewarded("unit", {{"kw"}}, journal.Keep());
    else
      ads.provider.LoadInterstitial("unit", {{"kw"}}, journal.Keep());
    ads.Frames(1.6f);
    ASSERT_TRUE(journal.ad);
    EXPECT_TRUE(journal.ad->CanShowAd());
    // The reward callback is passed for both kinds, so only the kind of advert decides whether it
    // is called.
    journal.ad->Show([&] { journal.lines.push_back("earned"); });
    ads.Frames(engine::LocalAdProvider::kCountdownSeconds + kFrame);
    std::vector<std::string> expected = {"loaded", "opened", "impression", "earned", "closed"};
    // Index 3 is "earned", which for a rewarded advert comes before "closed". An interstitial
    // reports the other four in the same order.
    if (!rewarded) expected.erase(expected.begin() + 3);
    EXPECT_EQ(journal.lines, expected);

    journal.lines.clear();
    EXPECT_FALSE(journal.ad->CanShowAd());
    // An advert object can be shown once. The second try reports a failure through its handler and
    // pays no reward.
    journal.ad->Show([&] { journal.lines.push_back("earned"); });
    ads.Frames(kFrame);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"failed The advert was already shown"}));
  }
}

TEST(LocalAdProvider, ADestroyedAdvertReportsNothingMoreEvenWhileItIsOnScreen) {
  Ads ads;
  FullScreenJournal journal;
  ads.provider.LoadRewarded("unit", {}, journal.Keep());
  ads.Frames(1.6f);
  journal.ad->Show([&] { journal.lines.push_back("earned"); });
  // No frame has run since Show, so "opened" and "impression" haven't been delivered yet and are
  // dropped as well, along with the reward and the closing.
  journal.ad->Destroy();
  ads.Frames(engine::LocalAdProvider::kCountdownSeconds + kFrame);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"loaded"}));

  ads.provider.SetOffline(true);
  ads.provider.LoadRewarded("unit", {}, journal.Keep());
  ads.Frames(1.6f);
  EXPECT_EQ(journal.lines.back(), "failed: No connection: the advert could not be fetched");
  EXPECT_FALSE(journal.ad);
}

}  // namespace
