#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The full-screen advertising service: a global request configuration, one initialisation, then
// interstitial and rewarded adverts loaded by ad-unit identifier. Every callback, and every
// advert event below, arrives on the main thread at the start of a frame, never inside the call
// that caused it.

struct AdError {
  std::string message;
};

// What an advert earned, as the network reports it: a currency code and a value in millionths.
struct AdValue {
  std::string currencyCode;
  std::int64_t value = 0;
};

struct AdRequest {
  std::vector<std::string> keywords;
};

enum class ChildDirectedTreatment { Unspecified, ChildDirected, NotChildDirected };

struct RequestConfiguration {
  ChildDirectedTreatment childDirected = ChildDirectedTreatment::Unspecified;
  std::vector<std::string> testDeviceIds;
};

// A loaded interstitial or rewarded advert. The events are set by whoever loaded it and are
// called only while the advert is not destroyed.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void(const AdError&)> OnAdFullScreenContentFailed;
  std::function<void(const AdValue&)> OnAdPaid;

  virtual bool CanShowAd() const = 0;
  // A rewarded advert calls `onUserEarnedReward` when the view earned it; an interstitial never.
  virtual void Show(std::function<void()> onUserEarnedReward = {}) = 0;
  virtual void Destroy() = 0;
  virtual bool IsDestroyed() const = 0;
};

class MobileAdsService {
 public:
  // The identifier every test-device list may name for the desktop stand-in of a phone.
  static constexpr const char* kSimulatorId = "SIMULATOR";

  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

  virtual ~MobileAdsService() = default;

  // Whether the app pauses while an advert covers it; only one phone platform honours it.
  virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
  virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request, LoadCallback done) = 0;
  virtual void LoadRewarded(const std::string& adUnitId, const AdRequest& request, LoadCallback done) = 0;
  // The service's own hand-off: runs `work` on the main thread at the start of the next frame.
  virtual void PostToMainThread(std::function<void()> work) = 0;
};

}  // namespace engine
